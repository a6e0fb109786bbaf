/*
 * Makes reward icons and recycles them through one shared pool. Creat finds the icon's row, takes
 * an item from ItemPool, fills it and hangs it under the parent; Release undoes what a window may
 * have changed and puts it back. Idle items wait under an inactive node, so moving one to a
 * visible parent is what enables it and runs OnEnable.
 */
#include "hall/commerce/award/goods_item.h"

#include <algorithm>

#include "base/singletion.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/object_pool.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/award/awardtxt_q_bounce.h"
#include "hall/commerce/award/item_config.h"

namespace tidehall {
namespace {

constexpr float kPoppedScale = 0.8f;

// Holds idle icons under a node of the scene root, so they outlive the windows that used them.
class ItemPool : public Singletion<ItemPool> {
public:
    Handle<GoodsItem> Take() {
        if (const Handle<GoodsItem> idle = m_idle.Get()) return idle;
        // A new icon is also born on the inactive shelf, so that it is not enabled before Creat
        // has filled it.
        return Instantiate<GoodsItem>(UIResoucePath::UI + "UIGoodsItem", Shelf());
    }

    void Put(GoodsItem& item) {
        item.GetNode().SetParent(Shelf());
        m_idle.Add(item);
    }

private:
    Node& Shelf() {
        // Made at first use, and again if the handle has gone empty.
        if (!m_shelf) {
            m_shelf = Scene::Instance().Root().AddChild("GoodsItemPool");
            m_shelf->SetActive(false);
        }
        return *m_shelf;
    }

    ObjectPool<Handle<GoodsItem>> m_idle;
    Handle<Node> m_shelf;
};

}  // namespace

DEFINE_COMPONENT(GoodsItem, Component, m_sprite, m_num, m_childs)

Handle<GoodsItem> GoodsItem::Creat(const GoodsData& data, Node& parent, bool popIn) {
    const auto row = ItemConfig::GetAwardDataBytype(data.type);
    // The row comes first, so a type without an icon takes nothing from the pool.
    const Handle<GoodsItem> item = row ? ItemPool::Instance().Take() : nullptr;
    if (!item) return nullptr;

    item->m_goods = data;
    // Must be set before SetParent below, which can trigger OnEnable, where it is read.
    item->m_popIn = popIn;
    SpriteMgr::SetNative(item->m_sprite, row->IconPath());
    item->m_num->SetText(Caption(data));
    item->GetNode().SetParent(parent);
    item->GetNode().SetAnchoredPosition(Vec2(0));
    return item;
}

void GoodsItem::Release(const Handle<GoodsItem>& item) {
    if (!item) return;
    // A bounce may still be running or have left the body at 0.8, and the next user expects a
    // still icon at full size and in colour.
    Tween::StopAll(&item->Body());
    item->Body().SetLocalScale(1);
    item->SetGrey(false);
    ItemPool::Instance().Put(*item);
}

void GoodsItem::ReleaseAll(std::vector<Handle<GoodsItem>>& items) {
    // The caller's list is emptied first, so it keeps no handle to an icon that another window may
    // take.
    for (const Handle<GoodsItem>& item : std::exchange(items, {})) Release(item);
}

std::string GoodsItem::Caption(const GoodsData& data) {
    if (!data.str.empty()) return data.str;
    return data.num > 0 ? std::to_string(data.num) : std::string();
}

void GoodsItem::SetGrey(bool grey) {
    for (const Handle<Image>& picture : GetNode().GetComponentsInChildren<Image>()) picture->SetGrey(grey);
}

void GoodsItem::OnEnable() {
    // Grows from 0 to 1, then rests at 0.8.
    if (m_popIn) AwardtxtQBounce::PopIn(Body(), 1, kPoppedScale);
}

void FitGoodsRow(Node& row, int room) {
    // With room for 6, a row of 8 is scaled to 6 / 8 = 0.75, and a row of 4 stays at 1. The room
    // must be above 0, or an empty row would divide 0 by 0.
    row.SetLocalScale(static_cast<float>(room) / static_cast<float>(std::max(room, row.ChildCount())));
}

}  // namespace tidehall
