// The page's side of the web front end (emscripten's --js-library): what the C++ of src/webfront calls,
// declared for it in PageCalls.hpp. page.js (--pre-js) sets up the Module fields used here.
mergeInto(LibraryManager.library, {
  // The frame: width x height pixels of bytes R, G, B, A into the page's canvas.
  // The image reads the frame where it lies in the module's memory (made again when the memory grew
  // or the frame moved); the time taken is counted for window.furrow.drawStats().
  furrow_canvas_put: function (rgba, width, height) {
    const start = performance.now();
    let image = Module['furrowCanvasImage'];
    if (!image || image.width !== width || image.height !== height || image.data.buffer !== HEAPU8.buffer ||
        image.data.byteOffset !== rgba) {
      image = Module['furrowCanvasImage'] =
          new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
      Module['furrowCanvasContext'] = Module['canvas'].getContext('2d', {alpha: false});
    }
    Module['furrowCanvasContext'].putImageData(image, 0, 0);
    Module['furrowCanvasMs'] = (Module['furrowCanvasMs'] || 0) + performance.now() - start;
  },

  // Sound: one context, a buffer per clip (by its number) and a source with a gain per voice. A voice
  // of 0 is a one-shot that nobody stops.
  furrow_audio_upload: function (clip, samples, count, rate) {
    const audio = Module['furrowAudio'];
    if (!audio) return;
    const buffer = audio.context.createBuffer(1, Math.max(count, 1), rate);
    const out = buffer.getChannelData(0);
    const from = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
    for (let i = 0; i < count; ++i) out[i] = from[i] / 32768;
    audio.buffers.set(clip, buffer);
  },

  furrow_audio_play: function (voice, clip, volume, loop) {
    const audio = Module['furrowAudio'];
    if (!audio || !audio.buffers.has(clip)) return;
    const entry = {gain: audio.context.createGain(), offset: 0, paused: false};
    entry.gain.gain.value = volume;
    entry.gain.connect(audio.context.destination);
    audio.start(voice, entry, audio.buffers.get(clip), !!loop, 0);
  },

  // What: 0 volume, 1 pause, 2 resume, 3 stop.
  furrow_audio_voice: function (voice, what, volume) {
    const audio = Module['furrowAudio'];
    const entry = audio && audio.voices.get(voice);
    if (!entry) return;
    if (what === 0) {
      entry.gain.gain.value = volume;
    } else if (what === 1 && !entry.paused) {
      // A buffer source cannot pause: it stops, and resuming starts a new one where it was.
      const length = entry.source.buffer.duration;
      entry.offset = (entry.offset + audio.context.currentTime - entry.started) % length;
      entry.paused = true;
      entry.source.onended = null;
      entry.source.stop();
    } else if (what === 2 && entry.paused) {
      entry.paused = false;
      audio.start(voice, entry, entry.source.buffer, entry.source.loop, entry.offset);
    } else if (what === 3) {
      entry.source.onended = null;
      if (!entry.paused) entry.source.stop();
      audio.voices.delete(voice);
    }
  },

  // Starts writing the save folder's changes back to IndexedDB unless a write is under way.
  furrow_storage_write_back: function () {
    return Module['furrowWriteBack']() ? 1 : 0;
  },

  // How many writes back to IndexedDB failed since the last call.
  furrow_storage_take_failures: function () {
    const n = Module['furrowWriteFailures'] || 0;
    Module['furrowWriteFailures'] = 0;
    return n;
  },

  // How many times the browser's back was pressed since the last call.
  furrow_input_take_backs: function () {
    const n = Module['furrowBackPresses'] || 0;
    Module['furrowBackPresses'] = 0;
    return n;
  },

  // The game runs (what it says is no longer shown over the page), or has ended.
  furrow_page_started: function () {
    Module['furrowRunning'] = true;
  },
  furrow_page_ended: function () {
    Module['furrowEnded']();
  },
});
