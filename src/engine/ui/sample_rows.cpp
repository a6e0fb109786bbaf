// Fills the list on its node with numbered rows, for looking at a template that no window feeds:
//   <List script="SampleRows" count="30">
// A row's number goes into its text "place".
#include "engine/scene/component_type.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace tidehall {

class SampleRows : public Component {
    COMPONENT(SampleRows)

private:
    void OnStart() override { GetComponent<ListView>()->Fill(m_count, {this, &SampleRows::Number}); }

    void Number(Node& row, int index) {
        if (const Handle<Text> place = row.Search<Text>("place")) place->SetNumber(index + 1);
    }

    int m_count = 0;
};

DEFINE_COMPONENT(SampleRows, Component, m_count)

}  // namespace tidehall
