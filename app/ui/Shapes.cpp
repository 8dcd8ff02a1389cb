/*
 * Both functions append straight to an ImDrawList: the panel is filled flat and its new vertices
 * are then recoloured into a vertical gradient, while the fan writes its own vertices and indices.
 */
#include "app/ui/Shapes.h"

#include <imgui_internal.h>

#include "app/ui/Theme.h"

namespace app::ui {

void FillGradientPanel(ImDrawList& list, const Box& box, const engine::Color& color, float rounding) {
    // Marks where the fill's vertices begin, so the shading leaves earlier drawing alone; the
    // border comes after it and keeps a flat colour.
    const int first = list.VtxBuffer.Size;
    list.AddRectFilled(box.min, box.max, theme::Pack(color), rounding);
    ImGui::ShadeVertsLinearColorGradientKeepAlpha(&list, first, list.VtxBuffer.Size, box.min, {box.min.x, box.max.y},
                                                  theme::Pack(theme::Shade(color, 0.16f)),
                                                  theme::Pack(theme::Shade(color, -0.16f)));
    list.AddRect(box.min, box.max, theme::Pack(theme::WithAlpha(theme::Shade(color, -0.45f), 0.5f)), rounding, 0, 1);
}

void FillFan(ImDrawList& list, const FillShape& shape, const Box& box, ImU32 color) {
    if (shape.count < 3) return;
    // Five points make 3 triangles around point 0, so 9 indices and 5 vertices; PrimReserve must
    // be told exactly what gets written.
    const int triangles = shape.count - 2;
    list.PrimReserve(triangles * 3, shape.count);
    const ImVec2 uv = list._Data->TexUvWhitePixel;
    // Read after PrimReserve, which may restart the index count, and before PrimWriteVtx, which
    // advances it.
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (int i = 0; i < shape.count; ++i) {
        const engine::Vector2 p = shape.points[static_cast<size_t>(i)];
        list.PrimWriteVtx({box.min.x + p.x * box.width(), box.max.y - p.y * box.height()}, uv, color);
    }
    for (int i = 1; i <= triangles; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
}

}  // namespace app::ui
