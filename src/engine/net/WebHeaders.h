// Response headers of a web request, looked up by name without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebHeaders {
public:
    void Add(std::string name, std::string value);
    void Clear() { fields_.clear(); }

    // The first field of that name ("date" finds "Date"), or null.
    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }

    // Takes one raw header line as received ("Name: value\r\n"); a status line starts a new response, so
    // after a redirect only the final response's fields remain.
    void ParseLine(std::string_view line);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
