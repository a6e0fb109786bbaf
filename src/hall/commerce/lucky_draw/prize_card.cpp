/*
 * Fills a card with a prize's picture, caption and tag, and shows the ground of its rank.
 */
#include "hall/commerce/lucky_draw/prize_card.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tidehall {

DEFINE_COMPONENT(PrizeCard, ListRow, m_picture, m_caption, m_tag, m_ground)

void PrizeCard::Show(const LuckyPrize& prize) {
    m_picture->Load(prize.picture);
    m_caption->SetText(prize.goods.str);
    m_tag->Load(prize.TagPicture());
    // The grounds must stand in the order of PrizeRank: common, rare, best.
    for (size_t rank = 0; rank < m_ground.size(); ++rank) {
        m_ground[rank]->SetActive(rank == static_cast<size_t>(prize.rank));
    }
}

}  // namespace tidehall
