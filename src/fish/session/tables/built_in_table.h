// The base of the fish room's tables: JSON resources that are loaded on first use and then only read.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/singletion.h"
#include "engine/assets/json.h"

namespace tidehall {

// The path has no ".json". A missing or broken table is logged and reads as empty.
Json LoadBuiltInTable(std::string_view path);
// The same in two parts: the reading, on the main thread, and the parse, on any.
std::optional<std::string> ReadBuiltInTable(std::string_view path);
Json ParseBuiltInTable(std::string_view path, const std::optional<std::string>& text);

// A Table names its resource in `kPath` and has `static Table FromJson(const Json&)`.
template <class Table>
class BuiltInTable {
public:
    static const Table& Instance() {
        Holder& holder = Holder::Instance();
        if (!holder.table) {
            holder.table.emplace(holder.early.valid() ? holder.early.get()
                                                      : Table::FromJson(LoadBuiltInTable(Table::kPath)));
        }
        return *holder.table;
    }

    // Reads the resource now and makes the table on a thread of its own, so that the first use of a large table does
    // not hold up a frame. Its FromJson may use nothing but the JSON and the log.
    static void Preload() {
        Holder& holder = Holder::Instance();
        if (holder.table || holder.early.valid()) return;
        holder.early = std::async(std::launch::async, [text = ReadBuiltInTable(Table::kPath)] {
            return Table::FromJson(ParseBuiltInTable(Table::kPath, text));
        });
    }

    // Stands in for the resource. Nothing may still point into the table before it.
    static void Install(Table table) {
        Holder& holder = Holder::Instance();
        holder.early = {};
        holder.table.emplace(std::move(table));
    }

private:
    struct Holder : Singletion<Holder> {
        std::future<Table> early;
        std::optional<Table> table;
    };
};

// A field that is left out reads as zero, false or empty.
inline int IntOf(const Json& value) {
    return value.AsInt().value_or(0);
}

inline float FloatOf(const Json& value, float otherwise = 0) {
    return static_cast<float>(value.AsDouble().value_or(otherwise));
}

inline bool FlagOf(const Json& value) {
    return value.AsBool().value_or(false);
}

inline std::string TextOf(const Json& value) {
    return value.AsString().value_or("");
}

template <class Read>
auto RowsOf(const Json& array, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> rows;
    for (const Json& item : array.Items()) rows.push_back(read(item));
    return rows;
}

// An enumeration written by name. One that is left out is 0; an unknown name is logged.
void LogUnknownName(const Json& value);

template <class Enum>
Enum EnumOf(const Json& value) {
    Enum result{};
    if (value && !ParseValue(TextOf(value), result)) LogUnknownName(value);
    return result;
}

}  // namespace tidehall
