// The practice fish rooms, classic and VIP: server.Get<FishRooms>(). See fish_table.h for adding to them.
#pragma once

#include <string_view>

#include "practice/fish/fish_table.h"
#include "practice/fish/sea_chart.h"

namespace tidehall::practice {

class FishRooms : public Owner {
public:
    // `serverTable` is the XML that the authoring tools write for the server.
    FishRooms(Server& server, std::string_view serverTable);

    // Every table that opens from now on gets a Part(table).
    template <class Part>
    void AddPart() {
        m_onTableOpened.Add(this, [](FishTable& table) { table.AddPart<Part>(); });
    }

    // Null while the account sits at no fish table.
    FishTable* TableOf(const Account& account) const;
    const SeaChart& Chart() const { return m_chart; }

    // For tests. Luck multiplies a person's chance of every catch; a calm sea has only the fish that are asked for.
    double luck = 1;
    bool isCalm = false;

private:
    Server& m_server;
    SeaChart m_chart;
    CallbackList<FishTable&> m_onTableOpened;
};

}  // namespace tidehall::practice
