// One JSON value of a table, from which a row fills its fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/json.h"

namespace tidehall {

class ConfigTool;

// A table or a row: `void ToConfig(const ConfigTool& data) { data.Safe2Value("id", id); }`
template <class T>
concept IToConfig = requires(T& object, const ConfigTool& data) {
    object.ToConfig(data);
};

// Fields are numbers, bools, texts, enumerations, rows, or vectors of these. A value of the wrong kind fails the table.
class ConfigTool {
public:
    // The first fault is described in `fault`.
    ConfigTool(Json value, std::string& fault) : m_value(std::move(value)), m_fault(fault) {}

    // Without the key, the field keeps its value.
    template <class T>
    void Safe2Value(std::string_view key, T& field) const {
        if (Json value = m_value[key]) ConfigTool(std::move(value), m_fault).Safe2Value(field);
    }

    // These read the value itself.
    void Safe2Value(bool& field) const { Take(m_value.AsBool(), field, "true or false"); }
    void Safe2Value(int& field) const { Take(m_value.AsInt(), field, "a whole number"); }
    void Safe2Value(int64_t& field) const { Take(m_value.AsInt64(), field, "a whole number"); }
    void Safe2Value(float& field) const { Take(m_value.AsDouble(), field, "a number"); }
    void Safe2Value(double& field) const { Take(m_value.AsDouble(), field, "a number"); }
    void Safe2Value(std::string& field) const { Take(m_value.AsString(), field, "a text"); }

    template <class T>
    requires std::is_enum_v<T>
    void Safe2Value(T& field) const { Take(m_value.AsInt(), field, "a whole number"); }

    template <IToConfig T>
    void Safe2Value(T& row) const {
        if (!m_value.IsObject()) return Fail("an object");
        row = T();
        row.ToConfig(*this);
    }

    template <class T>
    void Safe2Value(std::vector<T>& list) const {
        if (!m_value.IsArray()) return Fail("an array");
        list.clear();
        for (const Json& item : m_value.Items()) ConfigTool(item, m_fault).Safe2Value(list.emplace_back());
    }

private:
    template <class Read, class T>
    void Take(const std::optional<Read>& value, T& field, std::string_view expected) const {
        if (!value) return Fail(expected);
        field = static_cast<T>(*value);
    }

    void Fail(std::string_view expected) const {
        if (m_fault.empty()) m_fault = m_value.Dump() + " is not " + std::string(expected);
    }

    Json m_value;
    std::string& m_fault;
};

}  // namespace tidehall
