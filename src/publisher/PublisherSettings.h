// Addresses and contact texts of the desktop publisher backend, in one place.
#pragma once

#include <map>
#include <string>

namespace Kv {

struct PublisherSettings {
    // Pages opened by the settings window's privacy and agreement buttons.
    std::string privacyPolicyUrl = "https://pelorastory.example.com/privacy.html";
    std::string userAgreementUrl = "https://pelorastory.example.com/agreement.html";
    // Answers of getConfigZelgameValue. The contact line only shows them when the host asks for it, which no
    // desktop does; a QQ contact exists only for the publisher's own channels, so none is set here.
    std::map<std::string, std::string, std::less<>> contactValues = {
        {"Email", "support@pelorastory.example.com"},
        {"QQ", ""},
    };
};

}  // namespace Kv
