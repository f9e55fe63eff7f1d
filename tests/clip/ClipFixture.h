// A tiny clip authored by hand, a texture registry that records what it was
// asked, and the small pieces the clip tests share.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clip/GClip.h"
#include "clip/iTextureRegistry.h"

namespace cliptest {

// A texture made of plain data, with a size, a parent id and two rectangles but no pixels.
// FakeTextures::cut() fills source and frame after construction, so both keep their defaults on a
// texture that was not cut.
class FakeTexture : public clip::ClipTexture {
public:
    FakeTexture(std::string p_id, std::string p_parent, int p_width, int p_height)
        : m_id(std::move(p_id)), parent(std::move(p_parent)), width_(p_width), height_(p_height) {}
    const std::string& id() const override { return m_id; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool premultiplied() const override { return premultiplied_; }
    void setPremultiplied(bool p_value) override { premultiplied_ = p_value; }

    std::string m_id;
    // Id of the texture this one was cut from, empty for a page or a texture added by itself.
    // release() follows it to find the regions of a page.
    std::string parent;
    int width_;
    int height_;
    bool premultiplied_ = false;
    clip::TextureRect source;
    clip::TextureRect frame;
};

// Keeps textures by id in live and counts the requests that tests want to check. live shares
// ownership, so releasing an id only drops the registry's hold: a texture that a clip still points
// to stays valid.
class FakeTextures : public clip::iTextureRegistry {
public:
    std::shared_ptr<clip::ClipTexture> find(const std::string& p_id) override {
        const auto it = live.find(p_id);
        return it != live.end() ? it->second : nullptr;
    }
    std::shared_ptr<clip::ClipTexture> fromBitmap(const std::string& p_id,
                                                  std::shared_ptr<const runtime::Bitmap> p_bitmap) override {
        // Counts pages only. cut() goes straight to add(), so a page with three regions still adds
        // 1 here.
        ++made;
        return add(p_id, {}, p_bitmap->width, p_bitmap->height);
    }
    std::shared_ptr<clip::ClipTexture> cut(const clip::ClipTexture& p_parent, const std::string& p_name,
                                           const clip::TextureRect& p_source,
                                           const clip::TextureRect& p_frame) override {
        // The id is the parent's id, an underscore and the region name: "eye" cut from "hero.png"
        // becomes "hero.png_eye", the id the tests look for. The size is the source rectangle
        // truncated to whole pixels.
        auto texture = add(p_parent.id() + "_" + p_name, p_parent.id(), static_cast<int>(p_source.width),
                           static_cast<int>(p_source.height));
        texture->source = p_source;
        texture->frame = p_frame;
        return texture;
    }
    // Removes a texture and then, by recursion, everything cut from it. An unknown id returns
    // before the counter, so releases counts real removals and a second release of the same id
    // adds nothing.
    void release(const std::string& p_id) override {
        const auto it = live.find(p_id);
        if (it == live.end()) return;
        live.erase(it);
        ++releases[p_id];
        // The ids are collected first because each recursive call erases from live, which would
        // invalidate the iterator of a loop still running over it.
        std::vector<std::string> children;
        for (const auto& [id, texture] : live) {
            if (texture->parent == p_id) children.push_back(id);
        }
        for (const auto& child : children) release(child);
    }
    // Only the call is counted; neither argument is read or changed.
    void replaceBitmap(clip::ClipTexture& p_texture, const runtime::Bitmap& p_bitmap) override { ++replaced; }

    // Registers a texture under its id. The tests also call it directly to plant textures that no
    // page provides, such as the fallback.
    std::shared_ptr<FakeTexture> add(const std::string& p_id, const std::string& p_parent = {}, int p_width = 8,
                                     int p_height = 8) {
        auto texture = std::make_shared<FakeTexture>(p_id, p_parent, p_width, p_height);
        // An entry with the same id is replaced without counting as a release; holders of the old
        // texture keep it.
        live[p_id] = texture;
        return texture;
    }

    std::map<std::string, std::shared_ptr<FakeTexture>> live;
    // Removals per id. Reading an id that was never released through [] gives 0, but also inserts
    // it, which matters to a test that checks for an empty map.
    std::map<std::string, int> releases;
    int made = 0;
    int replaced = 0;
};

// A page with dimensions and an empty pixel buffer, which is enough because FakeTextures reads
// only width and height. The defaults match the "size: 64,32" line of HERO_ATLAS.
inline clip::BitmapRef pageBitmap(int p_width = 64, int p_height = 32) {
    return std::make_shared<const runtime::Bitmap>(runtime::Bitmap{p_width, p_height, {}});
}

// One page, three regions, as the art tools write them (a leading empty line).
inline constexpr const char* HERO_ATLAS = R"(
hero.png
size: 64,32
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 32, 32
  orig: 32, 32
  offset: 0, 0
  index: -1
eye
  rotate: false
  xy: 32, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
eye_closed
  rotate: false
  xy: 48, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
)";

// A root, a body with an eye on it and a glow bone without an image. The eye's
// slot comes first, so the eye is drawn behind the body. "wave" stands before
// "blink" so the first animation is not the first in alphabetical order.
inline constexpr const char* HERO_JSON = R"({
  "skeleton": {"hash": "h1", "custompuppet": "2.1", "width": 64, "height": 64},
  "bounds": {"x": -16, "y": -16, "width": 32, "height": 32},
  "pivots": [{"x": 0, "y": 10}],
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 100, "y": 50},
    {"name": "eye", "parent": "body", "x": 10, "y": 5},
    {"name": "glow_1", "parent": "root"}
  ],
  "slots": [
    {"name": "eye", "bone": "eye", "attachment": "eye"},
    {"name": "body", "bone": "body", "attachment": "body", "color": "ff8000ff"},
    {"name": "glow_1", "bone": "glow_1"}
  ],
  "skins": {"default": {
    "body": {"body": {"x": 16, "y": -16, "width": 32, "height": 32}},
    "eye": {"eye": {"x": 8, "y": -8, "width": 16, "height": 16},
            "eye_closed": {"x": 8, "y": -8, "width": 16, "height": 16},
            "lost": {"name": "no_such_region"}}
  }},
  "animations": {
    "wave": {"type": "loop",
      "bones": {"body": {
        "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}]},
        "eye": {"alpha": [{"time": 0, "value": 100}, {"time": 0.5, "value": 50}]}},
      "slots": {"eye": {"attachment": [{"time": 0, "name": "eye"}, {"time": 0.5, "name": "eye_closed"},
                                       {"time": 1, "name": null}]}}},
    "blink": {"type": "once", "duration": 0.25,
      "bones": {"eye": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2}],
                        "hide": [{"time": 0, "hidden": false}, {"time": 0.1, "hidden": true},
                                 {"time": 0.3, "hidden": true}]}}}
  }
})";

}  // namespace cliptest
