/*
 * Keeps the fields of one response as name and value pairs in the order they arrived. ParseLine
 * takes raw lines one at a time: a status line empties the list, and a field line is split,
 * trimmed and passed to Add. Find walks the list from the front, and Get builds on it.
 */
#include "engine/net/WebHeaders.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

void WebHeaders::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

// The pointer refers into the vector, so a later Add, Clear or ParseLine can leave it dangling.
const std::string* WebHeaders::Find(std::string_view name) const {
    for (const auto& [fieldName, value] : fields_) {
        if (SameName(fieldName, name)) return &value;
    }
    return nullptr;
}

std::string WebHeaders::Get(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

void WebHeaders::ParseLine(std::string_view line) {
    if (line.rfind("HTTP/", 0) == 0) {
        Clear();
        return;
    }
    // Only the first colon splits: "Date: Mon 10:20\r\n" gives "Date" and "Mon 10:20".
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;  // the blank end line, or no field
    std::string_view name = Trim(line.substr(0, colon));
    if (name.empty()) return;
    Add(std::string(name), std::string(Trim(line.substr(colon + 1))));
}

}  // namespace engine
