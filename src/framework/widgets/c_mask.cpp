#include "framework/widgets/c_mask.h"

#include "engine/render/material.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(CMask, Mask)
DEFINE_COMPONENT(MaskMark, Component)

void CMask::OnMarkIn(MaskMark& mark) {
    RefreshRect();
    m_marks.emplace_back(mark);
    mark.SetMaskValue(m_rect);
}

void CMask::OnMarkOut(MaskMark& mark) {
    std::erase(m_marks, Handle<MaskMark>(mark));
}

void CMask::RefreshRect() {
    const Rect box = GetNode().LocalRect();
    const Rect rect{Vec2(GetNode().LocalToWorld({box.min, 0})), Vec2(GetNode().LocalToWorld({box.max, 0}))};
    if (rect.min == m_rect.min && rect.max == m_rect.max) return;
    m_rect = rect;
    for (const Handle<MaskMark>& mark : m_marks) mark->SetMaskValue(rect);
}

void MaskMark::SetMaskValue(const Rect& rect) {
    const Handle<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return;
    Material& material = renderer->GetMaterial();
    material.SetFloat("_MinX", rect.min.x);
    material.SetFloat("_MinY", rect.min.y);
    material.SetFloat("_MaxX", rect.max.x);
    material.SetFloat("_MaxY", rect.max.y);
}

void MaskMark::OnEnable() {
    m_mask = GetNode().GetComponentInParent<CMask>();
    if (m_mask) m_mask->OnMarkIn(*this);
}

void MaskMark::OnDisable() {
    if (m_mask) m_mask->OnMarkOut(*this);
}

}  // namespace tidehall
