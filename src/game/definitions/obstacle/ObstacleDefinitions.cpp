/*
 * Loads obstacle kinds from XML, resolving picture ids through the asset catalogue, so the assets
 * have to be loaded beforehand. A full load empties the list and appends one record per node,
 * while a reload merges by id and leaves kinds absent from the new XML as they were. Both paths
 * share one parser, which adds to the picture lists of the record it is given and therefore
 * expects a new one.
 */
#include "game/definitions/obstacle/ObstacleDefinitions.h"

#include "base/Xml.h"
#include "game/definitions/XmlRead.h"

namespace game {

void ObstacleDefinitions::init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets) {
    clear();
    for (const pugi::xml_node node : p_root.child("obstacles").children("obstacle")) {
        auto obstacle = std::make_shared<ObstacleDefinition>();
        parse(*obstacle, node, p_assets);
        append(std::move(obstacle));
    }
}

void ObstacleDefinitions::reInit(const pugi::xml_node& p_root, const AssetDefinitions& p_assets) {
    // The list is searched afresh for each node, so an id repeated within the same XML finds the
    // record appended a moment earlier and the last node wins.
    for (const pugi::xml_node node : p_root.child("obstacles").children("obstacle")) {
        const int id = base::xml::integer(node, "id");
        std::shared_ptr<ObstacleDefinition> existing;
        for (const auto& obstacle : all()) {
            if (obstacle->id_def() == id) {
                existing = obstacle;
                break;
            }
        }
        if (existing) {
            // A fresh record, so pictures and levels are not doubled.
            auto fresh = std::make_shared<ObstacleDefinition>();
            // Parsing ends before the assignment below, which writes into the existing object;
            // code already holding a pointer to this kind sees the new values without looking it
            // up again.
            parse(*fresh, node, p_assets);
            *existing = *fresh;
        } else {
            auto obstacle = std::make_shared<ObstacleDefinition>();
            parse(*obstacle, node, p_assets);
            append(std::move(obstacle));
        }
    }
}

void ObstacleDefinitions::parse(ObstacleDefinition& p_obstacle, const pugi::xml_node& p_node,
                                const AssetDefinitions& p_assets) {
    p_obstacle.setId_def(base::xml::integer(p_node, "id"));
    p_obstacle.setIcon(p_assets.get(xmlread::childInt(p_node, "icon")));
    for (const int id : xmlread::splitInts(xmlread::childText(p_node, "asset"))) {
        // Ids without an asset are skipped, so a picture's index can be lower than its place in
        // the file: for 5,6,7 with 6 unknown, 7 becomes the second picture. The icon above gets no
        // such check and may be null.
        if (auto asset = p_assets.get(id)) p_obstacle.addAsset(std::move(asset));
    }
    p_obstacle.type = xmlread::childText(p_node, "type");
    p_obstacle.movable = xmlread::childText(p_node, "movable") == "1";
    // Several nodes with the same id_pawn add to one list, in file order.
    for (const pugi::xml_node special : p_node.child("assets").children("asset")) {
        const int pawn = base::xml::integer(special, "id_pawn");
        for (const int id : xmlread::splitInts(special.child_value())) {
            if (auto asset = p_assets.get(id)) p_obstacle.addSpecialAsset(pawn, std::move(asset));
        }
    }
    p_obstacle.levels.clear();
    for (const pugi::xml_node level : p_node.child("levels").children("level")) {
        // File order matters here, because placement levels count entries by position and not by
        // their id. Any active text other than "0" leaves the level active.
        p_obstacle.levels.push_back({base::xml::integer(level, "id"), base::xml::integer(level, "power"),
                                     base::xml::text(level, "active") != "0"});
    }
}

}  // namespace game
