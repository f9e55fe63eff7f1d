// The page's side of the browser device (browser.js), as the device calls it.
// Texts the page hands back are the game's to free.
#pragma once

#include <cstdint>
#include <string>

extern "C" {
void qm_stage_init();
void qm_stage_window(double* p_widthHeightRatio);
void qm_stage_place(double p_left, double p_top, double p_cssWidth, double p_cssHeight, int p_width, int p_height);
char* qm_page_query();
char* qm_system_text(int p_which);
void qm_screen_pixels(int* p_widthHeight);
int qm_online();
int qm_open_url(const char* p_url);
// The page's own address ("" under node).
char* qm_page_location();
// 0 when the page says its host runs no game servers beside it.
int qm_page_has_servers();
// A content file's address beside the page, with the stamp of its bytes when the page knows it.
char* qm_content_stamped(const char* p_url);
// Tells the page that the game has drawn its first frame.
void qm_first_frame();

// 1 in a page that can host the game (a browser's, not node's).
int qm_page_available();
// 1 when the page has the function and it returned without throwing.
int qm_page_call(const char* p_function, const char* p_jsonList);
void qm_page_register(const char* p_name);

void qm_storage_open();
void qm_storage_commit(const char* p_data, int p_size);

int qm_sound_init(double p_gain);
void qm_sound_load(const char* p_id, const char* p_url);
int qm_sound_play(int p_handle, const char* p_id, double p_volume, int p_loops);
void qm_sound_volume(int p_handle, double p_volume);
void qm_sound_fade(int p_handle, double p_volume, double p_seconds);
void qm_sound_stop(int p_handle);
void qm_sound_stop_all();
void qm_sound_unload_all();
void qm_sound_mute(int p_muted);
}

namespace runtime::web {

// A text the page made, taken over and freed.
std::string takeText(char* p_text);

}  // namespace runtime::web
