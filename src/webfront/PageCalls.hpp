#pragma once
// The page's JavaScript that the web front end calls (library.js, linked with --js-library).
#include <cstdint>

extern "C" {
void furrow_canvas_put(const uint8_t* rgba, int width, int height);
void furrow_audio_upload(double clip, const int16_t* samples, int count, int rate);
void furrow_audio_play(double voice, double clip, double volume, int loop);
void furrow_audio_voice(double voice, int what, double volume);
int furrow_storage_write_back();
int furrow_storage_take_failures();
int furrow_input_take_backs();
void furrow_page_started();
void furrow_page_ended();
}
