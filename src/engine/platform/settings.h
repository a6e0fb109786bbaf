// The stored settings: a flat JSON object in a file that only its owner can read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/singletion.h"

namespace tidehall {

class Settings : public Singletion<Settings> {
public:
    // Saves what is unsaved.
    ~Settings() override;

    // Until this is called the settings live in memory only. A damaged file is renamed to "<path>.damaged".
    void Open(std::string path);
    // Writes the file if anything has changed. A failure is logged.
    bool Save();

    bool Has(std::string_view key) const;
    void Remove(std::string_view key);

    // The fallback stands in for a missing value and for one of another kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

private:
    using Value = std::variant<int64_t, double, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::string m_path;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_changed = false;
};

}  // namespace tidehall
