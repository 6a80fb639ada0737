// SPDX-License-Identifier: GPL-3.0-or-later
#include "USkinPalette.h"

namespace quorvane {
namespace {

QPalette MakeSkinPalette()
{
    using namespace classic;
    QPalette palette(BtnText, BtnFace, BtnHighlight, DkShadow3D, BtnShadow, WindowText, HighlightText, Window,
                     BtnFace);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, BtnFace);
        palette.setColor(group, QPalette::WindowText, WindowText);
        palette.setColor(group, QPalette::Base, Window);
        palette.setColor(group, QPalette::AlternateBase, Window);
        palette.setColor(group, QPalette::Text, WindowText);
        palette.setColor(group, QPalette::PlaceholderText, GrayText);
        palette.setColor(group, QPalette::Button, BtnFace);
        palette.setColor(group, QPalette::ButtonText, BtnText);
        palette.setColor(group, QPalette::BrightText, HighlightText);
        palette.setColor(group, QPalette::Light, BtnHighlight);
        palette.setColor(group, QPalette::Midlight, Light3D);
        palette.setColor(group, QPalette::Mid, BtnShadow);
        palette.setColor(group, QPalette::Dark, BtnShadow);
        palette.setColor(group, QPalette::Shadow, DkShadow3D);
        palette.setColor(group, QPalette::Highlight, Highlight);
        palette.setColor(group, QPalette::HighlightedText, HighlightText);
        palette.setColor(group, QPalette::ToolTipBase, InfoBk);
        palette.setColor(group, QPalette::ToolTipText, InfoText);
        palette.setColor(group, QPalette::Link, Link);
        palette.setColor(group, QPalette::LinkVisited, LinkVisited);
    }
    // Greyed text stays readable on the face, as the classic desktop drew it.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, GrayText);
    return palette;
}

}  // namespace

QPalette SkinPalette()
{
    // Made once and shared: every control that takes it (or a copy with its
    // own text colour) shares its brushes instead of making some sixty.
    static const QPalette palette = MakeSkinPalette();
    return palette;
}

}  // namespace quorvane
