#include "gui/popups/gift_box_popup/Gift.h"

#include "base/Json.h"

namespace gui {

Gift Gift::fromReply(const nlohmann::ordered_json& p_entry) {
    Gift gift;
    gift.id = base::json::text(p_entry, "id");
    gift.id_friend = base::json::integer(p_entry, "id_friend");
    gift.type = base::json::text(p_entry, "type");
    gift.pictureurl = base::json::text(p_entry, "pictureurl");
    gift.name = base::json::text(p_entry, "name");
    for (const char* part : {"middlename", "lastname"}) {
        const std::string text = base::json::text(p_entry, part);
        if (!text.empty()) gift.name += " " + text;
    }
    return gift;
}

}  // namespace gui
