// The files compiled into the game, each behind a named constant: the bitmap
// font, the skeletal clips' JSON and text atlases, the atlas region lists, the
// texts of every language, the definition files and the box-opening preset.
// Atlas and clip pages but one are downloaded by the bitmap loader instead.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ProcessState.h"
#include "runtime/Device.h"

// One compiled-in file, by its path in the baked content.
struct EmbeddedAsset {
    // The view does not own its characters. The constants below point at string literals, which
    // live as long as the program; an asset made from a temporary std::string would be left with a
    // dangling path. Being the one data member, and public, it also keeps the struct an aggregate,
    // so a constant can be written as a path in braces and built at compile time.
    std::string_view path;
    // The file's bytes (text for every kind but the two pictures); none when
    // this build was made without it.
    std::optional<std::string_view> bytes() const;
    // Where bytes() gives a view, this gives a string that belongs to the caller, who may change
    // or keep it. Test the optional itself for a missing file, not the length of the text.
    std::optional<std::string> text() const;
    // The decoded picture of a PNG constant.
    std::optional<runtime::Bitmap> bitmap(const runtime::iBitmaps& p_bitmaps) const;
};

// Everything here is static, so no object of the class is needed. The constants are names for
// paths and nothing more: using one reads no file, and a mistyped path still compiles and shows
// itself only when the contents are asked for. All of them have the same type, so the compiler
// cannot notice a JSON passed where an atlas is wanted. Static constexpr members are implicitly
// inline, which lets any number of sources include this header and still share one object for each
// constant.
class EmbeddedAssets {
public:
    // One of the two constants whose path ends in .png, and so one of the two that bitmap() is
    // meant for; the other is An_Ui_Icon_Menu_Loader_loading_GFX. The picture and the .fnt file
    // below share the stem marvin_bold and have to be replaced together, since the glyph positions
    // in the one refer to pixels in the other.
    static constexpr EmbeddedAsset MarvinBoldGFX{"exports/FONTS/marvin_bold.png"};
    // The constant ends in XML but the path ends in .fnt, so code that sorts the assets by file
    // extension has to know .fnt as well as .xml.
    static constexpr EmbeddedAsset MarvinBoldXML{"exports/FONTS/marvin_bold.fnt"};
    // From here to Boxes7ATLAS the clips come in pairs, a JSON constant followed by its ATLAS
    // constant. Both files lie in a folder that bears their own stem: An_Ui_Character_transform
    // holds An_Ui_Character_transform.json and An_Ui_Character_transform.atlas. Renaming a clip
    // therefore means changing the folder and the file name in both paths.
    static constexpr EmbeddedAsset An_Ui_Character_transform_JSON{
        "exports/ANIMATION/UI/An_Ui_Character_transform/An_Ui_Character_transform.json"};
    static constexpr EmbeddedAsset An_Ui_Character_transform_ATLAS{
        "exports/ANIMATION/UI/An_Ui_Character_transform/An_Ui_Character_transform.atlas"};
    static constexpr EmbeddedAsset An_Background_Map_Room_Door_1_JSON{
        "exports/ANIMATION/UI/An_Background_Map_Room_Door_1/An_Background_Map_Room_Door_1.json"};
    static constexpr EmbeddedAsset An_Background_Map_Room_Door_1_ATLAS{
        "exports/ANIMATION/UI/An_Background_Map_Room_Door_1/An_Background_Map_Room_Door_1.atlas"};
    static constexpr EmbeddedAsset An_Ui_Button_Menu_Wheel_turning_JSON{
        "exports/ANIMATION/UI/An_Ui_Button_Menu_Wheel_turning/An_Ui_Button_Menu_Wheel_turning.json"};
    static constexpr EmbeddedAsset An_Ui_Button_Menu_Wheel_turning_ATLAS{
        "exports/ANIMATION/UI/An_Ui_Button_Menu_Wheel_turning/An_Ui_Button_Menu_Wheel_turning.atlas"};
    // Failed_Screen, Sucess and Win_Screen are three separate clips, each with its own atlas. A
    // clip finds its pictures by region name in the atlas it is loaded with, so the atlases cannot
    // be swapped among them.
    static constexpr EmbeddedAsset An_Failed_Screen_JSON{"exports/ANIMATION/UI/An_Failed_Screen/An_Failed_Screen.json"};
    static constexpr EmbeddedAsset An_Failed_Screen_ATLAS{
        "exports/ANIMATION/UI/An_Failed_Screen/An_Failed_Screen.atlas"};
    // The stem is An_Sucess in the constant, the folder and the file alike. The file is found by
    // this very text, so a new spelling in one place alone would leave the constant naming no
    // compiled-in file.
    static constexpr EmbeddedAsset An_Sucess_JSON{"exports/ANIMATION/UI/An_Sucess/An_Sucess.json"};
    static constexpr EmbeddedAsset An_Sucess_ATLAS{"exports/ANIMATION/UI/An_Sucess/An_Sucess.atlas"};
    static constexpr EmbeddedAsset An_Win_Screen_JSON{"exports/ANIMATION/UI/An_Win_Screen/An_Win_Screen.json"};
    static constexpr EmbeddedAsset An_Win_Screen_ATLAS{"exports/ANIMATION/UI/An_Win_Screen/An_Win_Screen.atlas"};
    static constexpr EmbeddedAsset An_Ui_Map_Level_Unlock_JSON{
        "exports/ANIMATION/UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock.json"};
    static constexpr EmbeddedAsset An_Ui_Map_Level_Unlock_ATLAS{
        "exports/ANIMATION/UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock.atlas"};
    // The one clip here whose path has no An_ in it; code that recognises clips by that mark must
    // not expect it of this pair.
    static constexpr EmbeddedAsset IntroScreen_JSON{"exports/ANIMATION/UI/IntroScreen/IntroScreen.json"};
    static constexpr EmbeddedAsset IntroScreen_ATLAS{"exports/ANIMATION/UI/IntroScreen/IntroScreen.atlas"};
    // The clips under BOOSTS fall into two groups. Those with a pair of constants, like this one,
    // have an atlas to themselves; the five coloured ones near the end of the clips have only a
    // JSON each and a single atlas in their folder.
    static constexpr EmbeddedAsset An_Boost_2_die_JSON{"exports/ANIMATION/BOOSTS/An_Boost_2_die/An_Boost_2_die.json"};
    static constexpr EmbeddedAsset An_Boost_2_die_ATLAS{"exports/ANIMATION/BOOSTS/An_Boost_2_die/An_Boost_2_die.atlas"};
    // Lies under UI although its name contains Boost, so the folder cannot be worked out from the
    // words in a clip's name.
    static constexpr EmbeddedAsset An_Ui_Icon_Ingame_Boost_Reach_JSON{
        "exports/ANIMATION/UI/An_Ui_Icon_Ingame_Boost_Reach/An_Ui_Icon_Ingame_Boost_Reach.json"};
    static constexpr EmbeddedAsset An_Ui_Icon_Ingame_Boost_Reach_ATLAS{
        "exports/ANIMATION/UI/An_Ui_Icon_Ingame_Boost_Reach/An_Ui_Icon_Ingame_Boost_Reach.atlas"};
    // The unit clips, this one included, each have an atlas of their own, unlike the coloured
    // boosts.
    static constexpr EmbeddedAsset An_Unit_All_Connect_1_JSON{
        "exports/ANIMATION/UNITS/An_Unit_All_Connect_1/An_Unit_All_Connect_1.json"};
    static constexpr EmbeddedAsset An_Unit_All_Connect_1_ATLAS{
        "exports/ANIMATION/UNITS/An_Unit_All_Connect_1/An_Unit_All_Connect_1.atlas"};
    // The five colours Blue, Green, Red, Violet and Yellow appear here and again in
    // An_Boost_Blue_1_JSON to An_Boost_Yellow_1_JSON. A further colour would take three constants,
    // a unit JSON, a unit atlas and a boost JSON, and would have to be made known to getJson,
    // which serves both groups.
    static constexpr EmbeddedAsset An_Unit_Blue_1_JSON{"exports/ANIMATION/UNITS/An_Unit_Blue_1/An_Unit_Blue_1.json"};
    static constexpr EmbeddedAsset An_Unit_Blue_1_ATLAS{"exports/ANIMATION/UNITS/An_Unit_Blue_1/An_Unit_Blue_1.atlas"};
    static constexpr EmbeddedAsset An_Unit_Green_1_JSON{"exports/ANIMATION/UNITS/An_Unit_Green_1/An_Unit_Green_1.json"};
    static constexpr EmbeddedAsset An_Unit_Green_1_ATLAS{
        "exports/ANIMATION/UNITS/An_Unit_Green_1/An_Unit_Green_1.atlas"};
    static constexpr EmbeddedAsset An_Unit_Red_1_JSON{"exports/ANIMATION/UNITS/An_Unit_Red_1/An_Unit_Red_1.json"};
    static constexpr EmbeddedAsset An_Unit_Red_1_ATLAS{"exports/ANIMATION/UNITS/An_Unit_Red_1/An_Unit_Red_1.atlas"};
    static constexpr EmbeddedAsset An_Unit_Violet_1_JSON{
        "exports/ANIMATION/UNITS/An_Unit_Violet_1/An_Unit_Violet_1.json"};
    static constexpr EmbeddedAsset An_Unit_Violet_1_ATLAS{
        "exports/ANIMATION/UNITS/An_Unit_Violet_1/An_Unit_Violet_1.atlas"};
    static constexpr EmbeddedAsset An_Unit_Yellow_1_JSON{
        "exports/ANIMATION/UNITS/An_Unit_Yellow_1/An_Unit_Yellow_1.json"};
    static constexpr EmbeddedAsset An_Unit_Yellow_1_ATLAS{
        "exports/ANIMATION/UNITS/An_Unit_Yellow_1/An_Unit_Yellow_1.atlas"};
    // In these stems the number stands before the action, as in Destructible_1_hit, while stems
    // without an action, such as An_Unit_Blue_1, end with the number. The last part of a name is
    // therefore not always a number.
    static constexpr EmbeddedAsset An_Obstacle_Big_Destructible_1_hit_JSON{
        "exports/ANIMATION/OBSTACLE/An_Obstacle_Big_Destructible_1_hit/An_Obstacle_Big_Destructible_1_hit.json"};
    static constexpr EmbeddedAsset An_Obstacle_Big_Destructible_1_hit_ATLAS{
        "exports/ANIMATION/OBSTACLE/An_Obstacle_Big_Destructible_1_hit/An_Obstacle_Big_Destructible_1_hit.atlas"};
    static constexpr EmbeddedAsset An_Obstacle_Thin_Destructible_1_hit_JSON{
        "exports/ANIMATION/OBSTACLE/An_Obstacle_Thin_Destructible_1_hit/An_Obstacle_Thin_Destructible_1_hit.json"};
    static constexpr EmbeddedAsset An_Obstacle_Thin_Destructible_1_hit_ATLAS{
        "exports/ANIMATION/OBSTACLE/An_Obstacle_Thin_Destructible_1_hit/An_Obstacle_Thin_Destructible_1_hit.atlas"};
    // The capitals follow the files and have no rule: beam is lower case and Fire is not, and
    // below there are Shot and Blast beside flash. On a case-sensitive file system a path that
    // differs only in case names another file, so copy the name as it stands on disk.
    static constexpr EmbeddedAsset An_Boost_Enemy_Damage_beam_JSON{
        "exports/ANIMATION/BOOSTS/An_Boost_Enemy_Damage_beam/An_Boost_Enemy_Damage_beam.json"};
    static constexpr EmbeddedAsset An_Boost_Enemy_Damage_beam_ATLAS{
        "exports/ANIMATION/BOOSTS/An_Boost_Enemy_Damage_beam/An_Boost_Enemy_Damage_beam.atlas"};
    static constexpr EmbeddedAsset An_Boost_Enemy_Damage_Fire_JSON{
        "exports/ANIMATION/BOOSTS/An_Boost_Enemy_Damage_Fire/An_Boost_Enemy_Damage_Fire.json"};
    static constexpr EmbeddedAsset An_Boost_Enemy_Damage_Fire_ATLAS{
        "exports/ANIMATION/BOOSTS/An_Boost_Enemy_Damage_Fire/An_Boost_Enemy_Damage_Fire.atlas"};
    // The Picker set is three independent clips, Shot, Blast and flash. Each has its own atlas, so
    // one can be replaced without touching the pictures of the other two.
    static constexpr EmbeddedAsset An_Boost_Picker_Shot_JSON{
        "exports/ANIMATION/BOOSTS/An_Boost_Picker_Shot/An_Boost_Picker_Shot.json"};
    static constexpr EmbeddedAsset An_Boost_Picker_Shot_ATLAS{
        "exports/ANIMATION/BOOSTS/An_Boost_Picker_Shot/An_Boost_Picker_Shot.atlas"};
    static constexpr EmbeddedAsset An_Boost_Picker_Blast_JSON{
        "exports/ANIMATION/BOOSTS/An_Boost_Picker_Blast/An_Boost_Picker_Blast.json"};
    static constexpr EmbeddedAsset An_Boost_Picker_Blast_ATLAS{
        "exports/ANIMATION/BOOSTS/An_Boost_Picker_Blast/An_Boost_Picker_Blast.atlas"};
    static constexpr EmbeddedAsset An_Boost_Picker_flash_JSON{
        "exports/ANIMATION/BOOSTS/An_Boost_Picker_flash/An_Boost_Picker_flash.json"};
    static constexpr EmbeddedAsset An_Boost_Picker_flash_ATLAS{
        "exports/ANIMATION/BOOSTS/An_Boost_Picker_flash/An_Boost_Picker_flash.atlas"};
    // Here blast is written before Shot, the reverse of the Picker set. The order is visible to
    // callers through all(), so a constant put in the middle moves the positions of those after
    // it; look an asset up by its path, not by its place in that list.
    static constexpr EmbeddedAsset An_Boost_Horizontal_Call_blast_JSON{
        "exports/ANIMATION/BOOSTS/An_Boost_Horizontal_Call_blast/An_Boost_Horizontal_Call_blast.json"};
    static constexpr EmbeddedAsset An_Boost_Horizontal_Call_blast_ATLAS{
        "exports/ANIMATION/BOOSTS/An_Boost_Horizontal_Call_blast/An_Boost_Horizontal_Call_blast.atlas"};
    static constexpr EmbeddedAsset An_Boost_Horizontal_Call_Shot_JSON{
        "exports/ANIMATION/BOOSTS/An_Boost_Horizontal_Call_Shot/An_Boost_Horizontal_Call_Shot.json"};
    static constexpr EmbeddedAsset An_Boost_Horizontal_Call_Shot_ATLAS{
        "exports/ANIMATION/BOOSTS/An_Boost_Horizontal_Call_Shot/An_Boost_Horizontal_Call_Shot.atlas"};
    // Dry and Wet have a die clip and no constant for any other state.
    static constexpr EmbeddedAsset An_Enemy_Unit_Dry_1_die_JSON{
        "exports/ANIMATION/ENEMY/An_Enemy_Unit_Dry_1_die/An_Enemy_Unit_Dry_1_die.json"};
    static constexpr EmbeddedAsset An_Enemy_Unit_Dry_1_die_ATLAS{
        "exports/ANIMATION/ENEMY/An_Enemy_Unit_Dry_1_die/An_Enemy_Unit_Dry_1_die.atlas"};
    static constexpr EmbeddedAsset An_Enemy_Unit_Wet_1_die_JSON{
        "exports/ANIMATION/ENEMY/An_Enemy_Unit_Wet_1_die/An_Enemy_Unit_Wet_1_die.json"};
    static constexpr EmbeddedAsset An_Enemy_Unit_Wet_1_die_ATLAS{
        "exports/ANIMATION/ENEMY/An_Enemy_Unit_Wet_1_die/An_Enemy_Unit_Wet_1_die.atlas"};
    // The two teleport obstacles lie under ENEMY, not under OBSTACLE with the destructible ones.
    // In and Out are separate clips with separate atlases, so showing both ends of a teleport
    // takes all four constants.
    static constexpr EmbeddedAsset BB_An_Obstacle_Teleport_In_1_idle_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Obstacle_Teleport_In_1_idle/BB_An_Obstacle_Teleport_In_1_idle.json"};
    static constexpr EmbeddedAsset BB_An_Obstacle_Teleport_In_1_idle_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Obstacle_Teleport_In_1_idle/BB_An_Obstacle_Teleport_In_1_idle.atlas"};
    static constexpr EmbeddedAsset BB_An_Obstacle_Teleport_Out_1_idle_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Obstacle_Teleport_Out_1_idle/BB_An_Obstacle_Teleport_Out_1_idle.json"};
    static constexpr EmbeddedAsset BB_An_Obstacle_Teleport_Out_1_idle_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Obstacle_Teleport_Out_1_idle/BB_An_Obstacle_Teleport_Out_1_idle.atlas"};
    // This and the next four enemies have a single clip each, and the state in its name differs:
    // idle for Regegg, Thickmud and Mud, create for Chameleon and Obstacler. Code that added
    // _1_idle to every enemy's name would miss two of the five.
    static constexpr EmbeddedAsset SS_An_Enemy_Regegg_1_idle_JSON{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Regegg_1_idle/SS_An_Enemy_Regegg_1_idle.json"};
    static constexpr EmbeddedAsset SS_An_Enemy_Regegg_1_idle_ATLAS{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Regegg_1_idle/SS_An_Enemy_Regegg_1_idle.atlas"};
    static constexpr EmbeddedAsset DM_An_Enemy_Chameleon_1_create_JSON{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Chameleon_1_create/DM_An_Enemy_Chameleon_1_create.json"};
    static constexpr EmbeddedAsset DM_An_Enemy_Chameleon_1_create_ATLAS{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Chameleon_1_create/DM_An_Enemy_Chameleon_1_create.atlas"};
    static constexpr EmbeddedAsset WW_An_Enemy_Obstacler_1_create_JSON{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Obstacler_1_create/WW_An_Enemy_Obstacler_1_create.json"};
    static constexpr EmbeddedAsset WW_An_Enemy_Obstacler_1_create_ATLAS{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Obstacler_1_create/WW_An_Enemy_Obstacler_1_create.atlas"};
    static constexpr EmbeddedAsset BB_An_Enemy_Thickmud_1_idle_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Thickmud_1_idle/BB_An_Enemy_Thickmud_1_idle.json"};
    static constexpr EmbeddedAsset BB_An_Enemy_Thickmud_1_idle_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Thickmud_1_idle/BB_An_Enemy_Thickmud_1_idle.atlas"};
    static constexpr EmbeddedAsset BB_An_Enemy_Mud_1_idle_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Mud_1_idle/BB_An_Enemy_Mud_1_idle.json"};
    static constexpr EmbeddedAsset BB_An_Enemy_Mud_1_idle_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Mud_1_idle/BB_An_Enemy_Mud_1_idle.atlas"};
    // The 32 constants from here to BB_An_Enemy_Alpha_1_ATLAS form a full grid: four prefixes (SS,
    // WW, DM, BB), four clips (die, Young, Adult, Alpha) and two files, 4 x 4 x 2 = 32. Another
    // prefix would need eight constants to keep the grid whole. The die clip exists once for each
    // prefix, with no separate one for Young, Adult or Alpha.
    static constexpr EmbeddedAsset SS_An_Enemy_1_die_JSON{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_1_die/SS_An_Enemy_1_die.json"};
    static constexpr EmbeddedAsset SS_An_Enemy_1_die_ATLAS{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_1_die/SS_An_Enemy_1_die.atlas"};
    // The number closes the stem here, SS_An_Enemy_Young_1, but stands before the action in
    // SS_An_Enemy_1_die. Code that builds these names from a prefix and a word has to treat die as
    // a case of its own.
    static constexpr EmbeddedAsset SS_An_Enemy_Young_1_JSON{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Young_1/SS_An_Enemy_Young_1.json"};
    static constexpr EmbeddedAsset SS_An_Enemy_Young_1_ATLAS{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Young_1/SS_An_Enemy_Young_1.atlas"};
    static constexpr EmbeddedAsset SS_An_Enemy_Adult_1_JSON{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Adult_1/SS_An_Enemy_Adult_1.json"};
    static constexpr EmbeddedAsset SS_An_Enemy_Adult_1_ATLAS{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Adult_1/SS_An_Enemy_Adult_1.atlas"};
    static constexpr EmbeddedAsset SS_An_Enemy_Alpha_1_JSON{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Alpha_1/SS_An_Enemy_Alpha_1.json"};
    static constexpr EmbeddedAsset SS_An_Enemy_Alpha_1_ATLAS{
        "exports/ANIMATION/ENEMY/SS_An_Enemy_Alpha_1/SS_An_Enemy_Alpha_1.atlas"};
    static constexpr EmbeddedAsset WW_An_Enemy_1_die_JSON{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_1_die/WW_An_Enemy_1_die.json"};
    static constexpr EmbeddedAsset WW_An_Enemy_1_die_ATLAS{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_1_die/WW_An_Enemy_1_die.atlas"};
    static constexpr EmbeddedAsset WW_An_Enemy_Young_1_JSON{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Young_1/WW_An_Enemy_Young_1.json"};
    static constexpr EmbeddedAsset WW_An_Enemy_Young_1_ATLAS{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Young_1/WW_An_Enemy_Young_1.atlas"};
    static constexpr EmbeddedAsset WW_An_Enemy_Adult_1_JSON{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Adult_1/WW_An_Enemy_Adult_1.json"};
    static constexpr EmbeddedAsset WW_An_Enemy_Adult_1_ATLAS{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Adult_1/WW_An_Enemy_Adult_1.atlas"};
    static constexpr EmbeddedAsset WW_An_Enemy_Alpha_1_JSON{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Alpha_1/WW_An_Enemy_Alpha_1.json"};
    static constexpr EmbeddedAsset WW_An_Enemy_Alpha_1_ATLAS{
        "exports/ANIMATION/ENEMY/WW_An_Enemy_Alpha_1/WW_An_Enemy_Alpha_1.atlas"};
    static constexpr EmbeddedAsset DM_An_Enemy_1_die_JSON{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_1_die/DM_An_Enemy_1_die.json"};
    static constexpr EmbeddedAsset DM_An_Enemy_1_die_ATLAS{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_1_die/DM_An_Enemy_1_die.atlas"};
    static constexpr EmbeddedAsset DM_An_Enemy_Young_1_JSON{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Young_1/DM_An_Enemy_Young_1.json"};
    static constexpr EmbeddedAsset DM_An_Enemy_Young_1_ATLAS{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Young_1/DM_An_Enemy_Young_1.atlas"};
    static constexpr EmbeddedAsset DM_An_Enemy_Adult_1_JSON{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Adult_1/DM_An_Enemy_Adult_1.json"};
    static constexpr EmbeddedAsset DM_An_Enemy_Adult_1_ATLAS{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Adult_1/DM_An_Enemy_Adult_1.atlas"};
    static constexpr EmbeddedAsset DM_An_Enemy_Alpha_1_JSON{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Alpha_1/DM_An_Enemy_Alpha_1.json"};
    static constexpr EmbeddedAsset DM_An_Enemy_Alpha_1_ATLAS{
        "exports/ANIMATION/ENEMY/DM_An_Enemy_Alpha_1/DM_An_Enemy_Alpha_1.atlas"};
    // Outside the grid the prefixes are uneven: SS, WW and DM have one more clip each, BB has four
    // (Teleport In, Teleport Out, Thickmud and Mud). Going through the grid alone therefore does
    // not reach every clip that bears a prefix.
    static constexpr EmbeddedAsset BB_An_Enemy_1_die_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_1_die/BB_An_Enemy_1_die.json"};
    static constexpr EmbeddedAsset BB_An_Enemy_1_die_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_1_die/BB_An_Enemy_1_die.atlas"};
    static constexpr EmbeddedAsset BB_An_Enemy_Young_1_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Young_1/BB_An_Enemy_Young_1.json"};
    static constexpr EmbeddedAsset BB_An_Enemy_Young_1_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Young_1/BB_An_Enemy_Young_1.atlas"};
    static constexpr EmbeddedAsset BB_An_Enemy_Adult_1_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Adult_1/BB_An_Enemy_Adult_1.json"};
    static constexpr EmbeddedAsset BB_An_Enemy_Adult_1_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Adult_1/BB_An_Enemy_Adult_1.atlas"};
    static constexpr EmbeddedAsset BB_An_Enemy_Alpha_1_JSON{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Alpha_1/BB_An_Enemy_Alpha_1.json"};
    static constexpr EmbeddedAsset BB_An_Enemy_Alpha_1_ATLAS{
        "exports/ANIMATION/ENEMY/BB_An_Enemy_Alpha_1/BB_An_Enemy_Alpha_1.atlas"};
    // The constants of these four clips say PowerUp, while the folders and files say Powerup. A
    // path made from the constant's name would differ in one capital letter and so not match.
    static constexpr EmbeddedAsset An_PowerUp_Bomb_JSON{
        "exports/ANIMATION/POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb.json"};
    static constexpr EmbeddedAsset An_PowerUp_Bomb_ATLAS{
        "exports/ANIMATION/POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb.atlas"};
    static constexpr EmbeddedAsset An_PowerUp_Damage_JSON{
        "exports/ANIMATION/POWERUPS/An_Powerup_Damage/An_Powerup_Damage.json"};
    static constexpr EmbeddedAsset An_PowerUp_Damage_ATLAS{
        "exports/ANIMATION/POWERUPS/An_Powerup_Damage/An_Powerup_Damage.atlas"};
    static constexpr EmbeddedAsset An_PowerUp_Recolor_JSON{
        "exports/ANIMATION/POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor.json"};
    static constexpr EmbeddedAsset An_PowerUp_Recolor_ATLAS{
        "exports/ANIMATION/POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor.atlas"};
    static constexpr EmbeddedAsset An_PowerUp_Radar_JSON{
        "exports/ANIMATION/POWERUPS/An_Powerup_Radar/An_Powerup_Radar.json"};
    static constexpr EmbeddedAsset An_PowerUp_Radar_ATLAS{
        "exports/ANIMATION/POWERUPS/An_Powerup_Radar/An_Powerup_Radar.atlas"};
    // The only clip with three constants: this JSON, the atlas after it and the picture in
    // An_Ui_Icon_Menu_Loader_loading_GFX. In a build that carries all three it can be drawn
    // without a download, so it does not depend on the bitmap loader having fetched anything.
    static constexpr EmbeddedAsset An_Ui_Icon_Menu_Loader_loading_JSON{
        "exports/ANIMATION/UI/An_Ui_Icon_Menu_Loader_loading/An_Ui_Icon_Menu_Loader_loading.json"};
    static constexpr EmbeddedAsset An_Ui_Icon_Menu_Loader_loading_ATLAS{
        "exports/ANIMATION/UI/An_Ui_Icon_Menu_Loader_loading/An_Ui_Icon_Menu_Loader_loading.atlas"};
    // The box constants are shorter than their files' names and have no underscore before JSON or
    // ATLAS. The number is what links the two: Boxes3JSON names An_Object_Boxopen_3.json in the
    // folder An_Object_Boxopen_3.
    static constexpr EmbeddedAsset Boxes1JSON{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_1/An_Object_Boxopen_1.json"};
    static constexpr EmbeddedAsset Boxes1ATLAS{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_1/An_Object_Boxopen_1.atlas"};
    static constexpr EmbeddedAsset Boxes2JSON{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_2/An_Object_Boxopen_2.json"};
    static constexpr EmbeddedAsset Boxes2ATLAS{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_2/An_Object_Boxopen_2.atlas"};
    static constexpr EmbeddedAsset Boxes3JSON{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_3/An_Object_Boxopen_3.json"};
    static constexpr EmbeddedAsset Boxes3ATLAS{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_3/An_Object_Boxopen_3.atlas"};
    static constexpr EmbeddedAsset Boxes4JSON{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_4/An_Object_Boxopen_4.json"};
    static constexpr EmbeddedAsset Boxes4ATLAS{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_4/An_Object_Boxopen_4.atlas"};
    static constexpr EmbeddedAsset Boxes5JSON{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_5/An_Object_Boxopen_5.json"};
    static constexpr EmbeddedAsset Boxes5ATLAS{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_5/An_Object_Boxopen_5.atlas"};
    static constexpr EmbeddedAsset Boxes6JSON{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_6/An_Object_Boxopen_6.json"};
    static constexpr EmbeddedAsset Boxes6ATLAS{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_6/An_Object_Boxopen_6.atlas"};
    // The boxes run from 1 to 7 without a gap. They are separate names, not an array, so a box
    // number known only at run time has to go through a switch or a table, which must also settle
    // what happens outside that range.
    static constexpr EmbeddedAsset Boxes7JSON{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_7/An_Object_Boxopen_7.json"};
    static constexpr EmbeddedAsset Boxes7ATLAS{
        "exports/ANIMATION/OBJECT/BOXES/An_Object_Boxopen_7/An_Object_Boxopen_7.atlas"};
    // From here to InGameBackground4_4_JSON a clip has no atlas constant of its own. Several JSON
    // files lie in one folder with a single atlas, so the folder no longer bears the clip's name:
    // this file is in An_Ui, and the atlas there is An_Ui_ATLAS. Replacing the extension in such a
    // path does not lead to the atlas.
    static constexpr EmbeddedAsset An_Ui_Resources_Light_Yellow_JSON{
        "exports/ANIMATION/UI/An_Ui/An_Ui_Resources_Light_Yellow.json"};
    static constexpr EmbeddedAsset An_Ui_Resources_Light_Purple_JSON{
        "exports/ANIMATION/UI/An_Ui/An_Ui_Resources_Light_Purple.json"};
    static constexpr EmbeddedAsset An_Ui_Doctor_Upgrade_1_transform_JSON{
        "exports/ANIMATION/UI/An_Ui/An_Ui_Doctor_Upgrade_1_transform.json"};
    static constexpr EmbeddedAsset An_Ui_Map_Level_Active_shine_JSON{
        "exports/ANIMATION/UI/An_Ui/An_Ui_Map_Level_Active_shine.json"};
    static constexpr EmbeddedAsset An_Ui_Effect_Reward_1_light_JSON{
        "exports/ANIMATION/UI/An_Ui/An_Ui_Effect_Reward_1_light.json"};
    // These five JSON files lie beside An_Boost_ATLAS. A region removed from that atlas can affect
    // any of the colours, where a change to a unit's atlas stays with that unit.
    static constexpr EmbeddedAsset An_Boost_Blue_1_JSON{"exports/ANIMATION/BOOSTS/An_Boost/An_Boost_Blue_1.json"};
    static constexpr EmbeddedAsset An_Boost_Green_1_JSON{"exports/ANIMATION/BOOSTS/An_Boost/An_Boost_Green_1.json"};
    static constexpr EmbeddedAsset An_Boost_Red_1_JSON{"exports/ANIMATION/BOOSTS/An_Boost/An_Boost_Red_1.json"};
    static constexpr EmbeddedAsset An_Boost_Violet_1_JSON{"exports/ANIMATION/BOOSTS/An_Boost/An_Boost_Violet_1.json"};
    static constexpr EmbeddedAsset An_Boost_Yellow_1_JSON{"exports/ANIMATION/BOOSTS/An_Boost/An_Boost_Yellow_1.json"};
    // Sixteen backgrounds, four groups of four. The first number names both the folder and the
    // group, the second the clip within it: InGameBackground3_2_JSON is
    // An_Ingame_Background_3/An_Ingame_Background_3_2.json. The constants spell InGame with a
    // capital G, the files Ingame.
    static constexpr EmbeddedAsset InGameBackground1_1_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_1/An_Ingame_Background_1_1.json"};
    static constexpr EmbeddedAsset InGameBackground1_2_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_1/An_Ingame_Background_1_2.json"};
    static constexpr EmbeddedAsset InGameBackground1_3_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_1/An_Ingame_Background_1_3.json"};
    static constexpr EmbeddedAsset InGameBackground1_4_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_1/An_Ingame_Background_1_4.json"};
    static constexpr EmbeddedAsset InGameBackground2_1_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_2/An_Ingame_Background_2_1.json"};
    static constexpr EmbeddedAsset InGameBackground2_2_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_2/An_Ingame_Background_2_2.json"};
    static constexpr EmbeddedAsset InGameBackground2_3_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_2/An_Ingame_Background_2_3.json"};
    static constexpr EmbeddedAsset InGameBackground2_4_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_2/An_Ingame_Background_2_4.json"};
    static constexpr EmbeddedAsset InGameBackground3_1_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_3/An_Ingame_Background_3_1.json"};
    static constexpr EmbeddedAsset InGameBackground3_2_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_3/An_Ingame_Background_3_2.json"};
    static constexpr EmbeddedAsset InGameBackground3_3_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_3/An_Ingame_Background_3_3.json"};
    static constexpr EmbeddedAsset InGameBackground3_4_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_3/An_Ingame_Background_3_4.json"};
    static constexpr EmbeddedAsset InGameBackground4_1_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_4/An_Ingame_Background_4_1.json"};
    static constexpr EmbeddedAsset InGameBackground4_2_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_4/An_Ingame_Background_4_2.json"};
    static constexpr EmbeddedAsset InGameBackground4_3_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_4/An_Ingame_Background_4_3.json"};
    static constexpr EmbeddedAsset InGameBackground4_4_JSON{
        "exports/ANIMATION/INGAME/An_Ingame_Background_4/An_Ingame_Background_4_4.json"};
    // The six atlases from here to InGameBackground4_ATLAS belong to the folders of the 26 JSON
    // files above them: five in An_Ui, five in An_Boost and sixteen backgrounds.
    static constexpr EmbeddedAsset An_Ui_ATLAS{"exports/ANIMATION/UI/An_Ui/An_Ui.atlas"};
    static constexpr EmbeddedAsset An_Boost_ATLAS{"exports/ANIMATION/BOOSTS/An_Boost/An_Boost.atlas"};
    // One atlas for each background group, chosen by the first number alone: 1_1, 1_2, 1_3 and 1_4
    // all lie beside this one, and 2_1 already beside the next.
    static constexpr EmbeddedAsset InGameBackground1_ATLAS{
        "exports/ANIMATION/INGAME/An_Ingame_Background_1/An_Ingame_Background_1.atlas"};
    static constexpr EmbeddedAsset InGameBackground2_ATLAS{
        "exports/ANIMATION/INGAME/An_Ingame_Background_2/An_Ingame_Background_2.atlas"};
    static constexpr EmbeddedAsset InGameBackground3_ATLAS{
        "exports/ANIMATION/INGAME/An_Ingame_Background_3/An_Ingame_Background_3.atlas"};
    static constexpr EmbeddedAsset InGameBackground4_ATLAS{
        "exports/ANIMATION/INGAME/An_Ingame_Background_4/An_Ingame_Background_4.atlas"};
    // The second .png constant, and the only clip page among the constants. It stands apart from
    // its JSON and atlas, which are further up, so a change to the loader clip has to be made in
    // both places.
    static constexpr EmbeddedAsset An_Ui_Icon_Menu_Loader_loading_GFX{
        "exports/ANIMATION/UI/An_Ui_Icon_Menu_Loader_loading/An_Ui_Icon_Menu_Loader_loading.png"};
    // The region lists, eleven of them up to InGame04XML. Only the list is compiled in and its
    // page comes from the bitmap loader, so a region's name and rectangle can be known before
    // there is a picture to cut it from. A list and its page must come from the same export, or
    // the rectangles would cut the wrong parts.
    static constexpr EmbeddedAsset GlobalXML{"exports/ATLASES/global.xml"};
    static constexpr EmbeddedAsset UIXML{"exports/ATLASES/ui.xml"};
    static constexpr EmbeddedAsset UI_POPUPS_XML{"exports/ATLASES/ui_popups.xml"};
    // The constant says OFFERS, the file is ui_offer.xml in the singular, unlike ui_popups.xml
    // above.
    static constexpr EmbeddedAsset UI_OFFERS_XML{"exports/ATLASES/ui_offer.xml"};
    static constexpr EmbeddedAsset ROOMXML{"exports/ATLASES/room.xml"};
    // Not to be confused with Cards_XML further down: this is the region list
    // exports/ATLASES/cards.xml, that one the definition file definitions/cards.xml. The names
    // differ by one underscore and the types are the same, so a mix-up compiles.
    static constexpr EmbeddedAsset CardsXML{"exports/ATLASES/cards.xml"};
    static constexpr EmbeddedAsset INGAMEXML{"exports/ATLASES/ingame.xml"};
    // These four files write their number with two digits, where the background clips use one:
    // group 3 is ingame03.xml here and An_Ingame_Background_3 there. A path built from a number
    // needs the leading zero in this folder only.
    static constexpr EmbeddedAsset InGame01XML{"exports/ATLASES/ingame01.xml"};
    static constexpr EmbeddedAsset InGame02XML{"exports/ATLASES/ingame02.xml"};
    static constexpr EmbeddedAsset InGame03XML{"exports/ATLASES/ingame03.xml"};
    static constexpr EmbeddedAsset InGame04XML{"exports/ATLASES/ingame04.xml"};
    // Seven languages, with the code in capitals in the constant and in small letters in the file.
    // The codes are the files' own and not always the ISO 639 ones: Czech is cz here where a
    // system locale says cs. A language taken from the system therefore has to be translated into
    // these codes first, with a choice made for a language that has no file.
    static constexpr EmbeddedAsset LocalizationCZ{"texts/localization_cz.xml"};
    static constexpr EmbeddedAsset LocalizationDE{"texts/localization_de.xml"};
    static constexpr EmbeddedAsset LocalizationEN{"texts/localization_en.xml"};
    static constexpr EmbeddedAsset LocalizationES{"texts/localization_es.xml"};
    static constexpr EmbeddedAsset LocalizationFR{"texts/localization_fr.xml"};
    static constexpr EmbeddedAsset LocalizationNO{"texts/localization_no.xml"};
    static constexpr EmbeddedAsset LocalizationSK{"texts/localization_sk.xml"};
    // The definition files, 21 of them up to PowerUpsXML. Their folder has the same name that
    // Build::definitionsUrl puts after the content root, so a file's name after definitions/ is
    // the same in both places.
    static constexpr EmbeddedAsset ConfigXML{"definitions/config.xml"};
    static constexpr EmbeddedAsset ArmyXML{"definitions/army.xml"};
    static constexpr EmbeddedAsset AssetsXML{"definitions/assets.xml"};
    // The constants keep the underscore of the file and raise only its first letter:
    // boost_grades.xml gives Boost_gradesXML. The grades, the upgrades and the boosts themselves
    // are three files, so a change to a boost may have to be carried through all of them.
    static constexpr EmbeddedAsset Boost_gradesXML{"definitions/boost_grades.xml"};
    static constexpr EmbeddedAsset Boost_upgradesXML{"definitions/boost_upgrades.xml"};
    static constexpr EmbeddedAsset BoostsXML{"definitions/boosts.xml"};
    static constexpr EmbeddedAsset Box_gradesXML{"definitions/box_grades.xml"};
    static constexpr EmbeddedAsset BoxesXML{"definitions/boxes.xml"};
    // A second box file beside boxes.xml, not a replacement for it: both are compiled in under
    // their own paths, and the caller decides which to read. The dots in the file name become
    // underscores because an identifier cannot contain a dot.
    static constexpr EmbeddedAsset BoxesXML_15_5{"definitions/boxes.15.5.xml"};
    static constexpr EmbeddedAsset Card_categoriesXML{"definitions/card_categories.xml"};
    static constexpr EmbeddedAsset Card_setsXML{"definitions/card_sets.xml"};
    // The underscore before XML keeps this name apart from CardsXML, the atlas list above; without
    // it the class would declare the same member twice and not compile.
    static constexpr EmbeddedAsset Cards_XML{"definitions/cards.xml"};
    static constexpr EmbeddedAsset DiseasesXML{"definitions/diseases.xml"};
    static constexpr EmbeddedAsset EnemyXML{"definitions/enemy.xml"};
    static constexpr EmbeddedAsset HeroesXML{"definitions/heroes.xml"};
    static constexpr EmbeddedAsset NPCSXML{"definitions/npcs.xml"};
    static constexpr EmbeddedAsset ObstaclesXML{"definitions/obstacles.xml"};
    static constexpr EmbeddedAsset Payment_packagesXML{"definitions/payment_packages.xml"};
    static constexpr EmbeddedAsset RewardsXML{"definitions/rewards.xml"};
    static constexpr EmbeddedAsset WheelXML{"definitions/wheel.xml"};
    static constexpr EmbeddedAsset PowerUpsXML{"definitions/powerups.xml"};
    // The only path under particles/. A constant added here or anywhere above must also reach the
    // list that all() returns, because C++ does not gather a class's members by itself; one left
    // out could still be used by name but would be missing for whoever walks the list.
    static constexpr EmbeddedAsset OPEN_BOX_XML{"particles/open_box.xml"};

    // Every constant above, in the order written.
    static const std::vector<EmbeddedAsset>& all();
    // The JSON of the units and coloured boosts a level shows over and over,
    // read once per level; none for any other id.
    static std::optional<std::string> getJson(const std::string& p_id);
    // Drops what getJson keeps; a level calls it when it ends.
    static void clearStatic();

private:
    // An optional around the map tells "nothing kept" from a map that was filled but has no entry
    // for an id; a bare map would look the same in both cases until the first insertion. getJson
    // returns its text by value, so a string already handed out stays valid after clearStatic has
    // dropped the map. As a static it outlives any one level, which is why the end of a level has
    // to clear it. The same clearStatic is registered below for a process reset, so any further
    // static kept here should be reset there too.
    static inline std::optional<std::map<std::string, std::string>> m_json;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"app::EmbeddedAssets", &clearStatic};
};
