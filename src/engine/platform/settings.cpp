/*
 * Keeps settings as typed values in a map, which Open fills from a JSON file and Save writes back.
 * Setters only touch the map and mark it changed; the file is written by an explicit Save or by
 * the destructor. Getters look a value up by the kind that is stored.
 */
#include "engine/platform/settings.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/checked.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/json.h"

namespace tidehall {

Settings::~Settings() {
    Save();
}

void Settings::Open(std::string path) {
    m_path = std::move(path);
    // Drops whatever was set earlier, saved or not, so Open belongs before the first setter.
    m_values.clear();
    m_changed = false;
    const auto text = ReadFile(m_path);
    if (!text) return;

    const Json stored = Json::Parse(*text);
    if (!stored.IsObject()) {
        // The parser's message would quote the file, which holds a credential.
        Log::Warning("{} is damaged: it is set aside, and the defaults are used", m_path);
        std::rename(m_path.c_str(), (m_path + ".damaged").c_str());
    }
    for (const std::string& key : stored.Keys()) {
        // Whole numbers are tried first because GetInt finds only int64_t. What fits none of the
        // three kinds is skipped, and so is gone from the file after the next write.
        if (const auto whole = stored[key].AsInt64()) {
            m_values[key] = *whole;
        } else if (const auto number = stored[key].AsDouble()) {
            m_values[key] = *number;
        } else if (const auto string = stored[key].AsString()) {
            m_values[key] = *string;
        }
    }
}

bool Settings::Save() {
    if (!m_changed || m_path.empty()) return true;
    auto object = nlohmann::json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    }
    // Malformed UTF-8 in a string is replaced; by default dump would throw, here possibly out of
    // the destructor.
    const std::string text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // A failed write leaves the mark set, so the next Save tries again.
    m_changed = !ReplaceFile(m_path, text, FileAccess::OwnerOnly);
    if (m_changed) Log::Warning("{} cannot be written", m_path);
    return !m_changed;
}

bool Settings::Has(std::string_view key) const {
    return m_values.contains(key);
}

void Settings::Remove(std::string_view key) {
    m_changed |= m_values.erase(std::string(key)) > 0;
}

template <class T>
const T* Settings::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int64_t>(key);
    return value ? Saturate<int>(*value) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    // A plain 2 in the file is held as int64_t, yet must serve as a float.
    if (const auto* whole = Find<int64_t>(key)) return static_cast<float>(*whole);
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}

// JSON has no form for infinity or NaN, so they are ignored and the old value stays.
void Settings::SetFloat(std::string_view key, float value) {
    // By way of its shortest text, so that the file says 0.3 and not 0.30000001192092896.
    if (std::isfinite(value)) Set(key, ParseNumber<double>(fmt::format("{}", value)).value_or(value));
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Settings::Set(std::string_view key, Value value) {
    // A new entry starts as int64_t 0, so without the added flag a first SetInt of 0 would not
    // count as a change.
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    m_changed |= added || entry->second != value;
    entry->second = std::move(value);
}

}  // namespace tidehall
