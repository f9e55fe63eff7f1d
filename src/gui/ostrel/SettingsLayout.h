// The compiled-in layout and skins of the settings panel's interface tree:
// a framed panel with the sound, effects and language switches and a close
// button. The power-up purchase tree reads the same pair.
#pragma once

namespace gui::settings_layout {

constexpr const char* SKINS = R"(<skins>
  <textureSkin id="panel" texture="@bg_blue_center.png" scaleY="14"/>
  <textureSkin id="switch" texture="@btn_blue_mid.png" scaleX="0.5" scaleY="0.5"/>
  <textureSkin id="close" texture="@btn_round_x.png" scaleX="0.5" scaleY="0.5"/>
  <fontSkin id="caption" fontId="marvin_bold" color="0xffffff" fontScale="0.75"/>
</skins>)";

constexpr const char* LAYOUT = R"(<element name="settings" preferredWidth="300" preferredHeight="224">
  <element name="panel" skin="@panel"/>
  <element name="music" anchorY="-60" skin="@switch"/>
  <element name="effects" anchorY="0" skin="@switch"/>
  <element name="language" anchorY="60" skin="@switch"/>
  <element name="bnt01" setAlign="3" anchorX="-20" anchorY="20" skin="@close" mouseUp="bnt01MouseUp_handler"/>
</element>)";

// The layout property that names an element's release handler.
constexpr const char* MOUSE_UP = "mouseUp";

}  // namespace gui::settings_layout
