/*
 * Turns Ogg Vorbis data into 16-bit samples through stb_vorbis and keeps the padding at either end
 * out of sight. Opening from disk or from memory sets the handle, then Finish refuses what cannot
 * be played and leaves the decoder at the first real frame. Reads then advance one shared
 * position, so ReadAll after a Read returns just the remainder.
 */
#include "engine/audio/SoundDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <array>
#include <charconv>

#include "engine/scene/Resources.h"

namespace gr {

std::unique_ptr<SoundDecoder> SoundDecoder::Open(const std::string& path, std::string_view extension) {
    // A file in memory hides one on disk of the same name.
    if (const auto location =
            Resources::InMemory(path, extension) ? std::nullopt : Resources::Locate(path, extension)) {
        auto decoder = std::unique_ptr<SoundDecoder>(new SoundDecoder(""));
        decoder->vorbis_ = stb_vorbis_open_filename(location->c_str(), nullptr, nullptr);
        return Finish(std::move(decoder));
    }
    std::optional<std::string> bytes = Resources::ReadFile(path, extension);
    return bytes ? FromBytes(std::move(*bytes)) : nullptr;
}

std::unique_ptr<SoundDecoder> SoundDecoder::FromBytes(std::string bytes) {
    auto decoder = std::unique_ptr<SoundDecoder>(new SoundDecoder(std::move(bytes)));
    // stb_vorbis reads from this buffer and makes no copy, so the bytes move into the decoder
    // first and must stay unchanged until the handle is closed.
    const std::string& kept = decoder->bytes_;
    // The library takes the length as an int. A longer buffer leaves the handle null, which Finish
    // turns into a null result.
    if (kept.size() <= static_cast<size_t>(std::numeric_limits<int>::max()))
        decoder->vorbis_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(kept.data()),
                                                  static_cast<int>(kept.size()), nullptr, nullptr);
    return Finish(std::move(decoder));
}

std::unique_ptr<SoundDecoder> SoundDecoder::Finish(std::unique_ptr<SoundDecoder> decoder) {
    if (!decoder->vorbis_) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder->vorbis_);
    decoder->channels_ = info.channels;
    decoder->sampleRate_ = static_cast<int>(info.sample_rate);
    // Rewind's buffer has room for two channels a frame, so more are refused here.
    if (decoder->channels_ < 1 || decoder->channels_ > 2 || decoder->sampleRate_ <= 0) return nullptr;

    const stb_vorbis_comment comments = stb_vorbis_get_comment(decoder->vorbis_);
    for (int i = 0; i < comments.comment_list_length; ++i) {
        const std::string_view comment = comments.comment_list[i];
        constexpr std::string_view kPadding = "PADDING=";
        if (!comment.starts_with(kPadding)) continue;
        const std::string_view number = comment.substr(kPadding.size());
        // Text that does not start with a number leaves the padding as it was.
        std::from_chars(number.data(), number.data() + number.size(), decoder->padding_);
    }
    const size_t whole = stb_vorbis_stream_length_in_samples(decoder->vorbis_);
    // The subtraction below is unsigned, so a sound with no frames between its padding is refused
    // first. With 10000 frames and a padding of 1000, 8000 remain.
    if (whole <= 2 * decoder->padding_ || !decoder->Rewind()) return nullptr;
    decoder->frames_ = whole - 2 * decoder->padding_;
    return decoder;
}

bool SoundDecoder::Rewind() {
    position_ = 0;
    if (!stb_vorbis_seek_start(vorbis_)) return false;
    std::array<int16_t, 2 * 256> skipped;
    // Padding is decoded and thrown away, at most 256 frames a pass: 600 frames take 256, 256 and
    // 88.
    for (size_t left = padding_; left > 0;) {
        const int got = stb_vorbis_get_samples_short_interleaved(
            vorbis_, channels_, skipped.data(), static_cast<int>(std::min(left, skipped.size() / 2) * channels_));
        if (got <= 0) return false;
        left -= got;
    }
    return true;
}

SoundDecoder::~SoundDecoder() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

size_t SoundDecoder::Read(std::span<int16_t> samples, bool loop) {
    const size_t room = samples.size() / channels_;
    size_t done = 0;
    bool rewound = false;
    while (done < room) {
        // Stopping at frames_ keeps the end padding out. With 100 frames left and room for 300, a
        // loop reads 100, gets 0 wanted, rewinds and reads 200 more.
        const size_t wanted = std::min(room - done, frames_ - position_);
        const int got = wanted == 0 ? 0
                                    : stb_vorbis_get_samples_short_interleaved(vorbis_, channels_,
                                                                               samples.data() + done * channels_,
                                                                               static_cast<int>(wanted * channels_));
        if (got > 0) {
            done += got;
            position_ += got;
            // Cleared once frames arrive, so a file that gives nothing straight after a rewind
            // ends the read instead of looping forever.
            rewound = false;
        } else if (loop && !rewound && Rewind()) {
            rewound = true;
        } else {
            break;
        }
    }
    return done;
}

std::vector<int16_t> SoundDecoder::ReadAll() {
    std::vector<int16_t> samples(frames_ * channels_);
    samples.resize(Read(samples, false) * channels_);
    return samples;
}

}  // namespace gr
