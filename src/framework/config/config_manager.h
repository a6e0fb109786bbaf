// The JSON tables of "Assets/GameConfig", each named after its type, loaded on first use and dropped at logout:
//   struct TipsConfig : ConfigTable<TipsItem> {};
//   for (const TipsItem& tip : ConfigManager::Rows<TipsConfig>()) ...
//   if (const auto tip = ConfigManager::Find<TipsConfig>(&TipsItem::id, 3)) ...
// Whatever is handed out keeps its table alive, so it may be stored.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>

#include "base/singletion.h"
#include "framework/config/config_tool.h"
#include "framework/core/type_name.h"

namespace tidehall {

// A table whose file is an array of rows.
template <IToConfig TRow>
struct ConfigTable {
    using Row = TRow;

    std::vector<Row> items;

    void ToConfig(const ConfigTool& data) { data.Safe2Value(items); }
};

template <class Row>
class ConfigRows : public std::span<const Row> {
public:
    ConfigRows() = default;
    template <class Table>
    explicit ConfigRows(const std::shared_ptr<const Table>& table)
        : std::span<const Row>(table->items), m_table(table) {}

private:
    std::shared_ptr<const void> m_table;
};

class ConfigManager : public Singletion<ConfigManager> {
public:
    // Null, and logged, when the file is missing or bad; the next call tries again.
    template <IToConfig T>
    static std::shared_ptr<const T> Get() {
        static const std::string name = TypeName(typeid(T));
        return Get<T>(name);
    }

    template <IToConfig T>
    static std::shared_ptr<const T> Get(const std::string& name) {
        return std::static_pointer_cast<const T>(Instance().Table(name, typeid(T), [](const ConfigTool& data) {
            auto table = std::make_shared<T>();
            table->ToConfig(data);
            return std::shared_ptr<const void>(table);
        }));
    }

    // No rows when the table failed.
    template <class T>
    static ConfigRows<typename T::Row> Rows() {
        const auto table = Get<T>();
        return table ? ConfigRows<typename T::Row>(table) : ConfigRows<typename T::Row>();
    }

    // The first row whose member has that value, or null.
    template <class T, class Member, class Value>
    static std::shared_ptr<const typename T::Row> Find(Member member, const Value& value) {
        const auto table = Get<T>();
        if (!table) return nullptr;
        for (const auto& row : table->items) {
            if (std::invoke(member, row) == value) return {table, &row};
        }
        return nullptr;
    }

    // At logout only: a hot update leaves the tables already read as they were, so one login sees one version.
    static void Clear() { Instance().m_tables.clear(); }

private:
    using Convert = std::shared_ptr<const void> (*)(const ConfigTool&);
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> table;
    };

    std::shared_ptr<const void> Table(const std::string& name, std::type_index type, Convert convert);

    std::map<std::string, Entry> m_tables;
};

}  // namespace tidehall
