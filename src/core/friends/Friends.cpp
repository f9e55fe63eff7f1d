/*
 * Turns the server's friend list into owned friend objects, each of which looks after its own
 * picture. Every parse starts from an empty list, so friends from the previous one are let go
 * first. The entries of those who do not play are stored unparsed.
 */
#include "core/friends/Friends.h"

#include "base/Json.h"

namespace core {

namespace {

// True for true, a number other than 0 and any text but "" (so "0" counts).
bool isActive(const base::json::Json* p_value) {
    if (p_value == nullptr || p_value->is_null()) return false;
    if (p_value->is_boolean()) return p_value->get<bool>();
    if (p_value->is_number()) return p_value->get<double>() != 0;
    if (p_value->is_string()) return !p_value->get<std::string>().empty();
    return false;
}

}  // namespace

// Starts as an empty array, so the getter has a valid value to refer to before anything is parsed.
Friends::Friends() : m_notInstalled(std::make_unique<base::json::Json>(base::json::Json::array())) {}

// Defined here because the owned JSON type is only forward-declared in the header, and deleting it
// needs the full type.
Friends::~Friends() = default;

void Friends::parse(const nlohmann::ordered_json& p_entries, iAvatarGraphics* p_graphics) {
    m_friends.clear();
    if (!p_entries.is_array()) return;
    for (const base::json::Json& entry : p_entries) {
        auto one = base::makeOwned<Friend>(p_graphics);
        one->pid = base::json::integer(entry, "id_friend");
        one->fbid = base::json::text(entry, "fbid");
        one->name = base::json::text(entry, "name");
        one->pictureURL = base::json::text(entry, "pictureurl");
        one->middleName = base::json::text(entry, "middlename");
        one->lastName = base::json::text(entry, "lastname");
        one->level = base::json::integer(entry, "level");
        one->active_player = isActive(base::json::find(entry, "active_player"));
        // Comes after the fields are filled, as it reads the social id and the picture address.
        one->reloadPicture();
        m_friends.push_back(std::move(one));
    }
}

void Friends::parse_not_installed(const nlohmann::ordered_json& p_entries) { *m_notInstalled = p_entries; }

const nlohmann::ordered_json& Friends::not_installed() const { return *m_notInstalled; }

void Friends::_destroy() {
    m_friends.clear();
    AbstractClass::_destroy();
}

}  // namespace core
