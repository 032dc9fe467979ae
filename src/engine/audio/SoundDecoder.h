#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace gr {

/// Decodes an Ogg Vorbis sound a piece at a time, to signed 16-bit samples with the channels interleaved. A file whose
/// "PADDING" comment is a number has that many frames at either end that are not part of the sound.
class SoundDecoder {
public:
    /// Decodes the file as it is read, from disk, or from memory for a file that exists only there. Null if there is
    /// none or it cannot be decoded; nothing is logged.
    static std::unique_ptr<SoundDecoder> Open(const std::string& path, std::string_view extension);
    /// Decodes bytes that it keeps.
    static std::unique_ptr<SoundDecoder> FromBytes(std::string bytes);

    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    ~SoundDecoder();

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// Frames in the whole sound, without the padding.
    size_t frames() const { return frames_; }

    /// Fills `samples` from where the last read stopped. At the end it goes on from the start when `loop` is set, so a
    /// loop has no seam; otherwise it stops short. Returns the frames written.
    size_t Read(std::span<int16_t> samples, bool loop);
    /// The rest of the sound.
    std::vector<int16_t> ReadAll();

private:
    explicit SoundDecoder(std::string bytes) : bytes_(std::move(bytes)) {}
    static std::unique_ptr<SoundDecoder> Finish(std::unique_ptr<SoundDecoder> decoder);
    /// Goes to the first frame of the sound. False if the file ends before it.
    bool Rewind();

    std::string bytes_;
    stb_vorbis* vorbis_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
    size_t frames_ = 0;
    size_t padding_ = 0;
    /// Frames of the sound read since the last rewind.
    size_t position_ = 0;
};

}  // namespace gr
