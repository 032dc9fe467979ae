#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_loadso.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDecoder.h"

namespace gr {

namespace {

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA, when the system has it: the sound library plays through it when no sound server was there at its start.
void* Alsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    return alsa;
}

/// Without a sound card ALSA fills the terminal with complaints about its configuration, and the sound library adds
/// one of its own at every search for a device; the mixer's one line will do. A level that the developer has set for
/// the library is kept. The library reads it once, as it starts.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    if (void* const set = Alsa() ? SDL_LoadFunction(Alsa(), "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(set)(IgnoreComplaint);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

/// The sound library settles on its ways to the speakers once, at its start; a sound server that comes later is
/// reached through ALSA's default device alone. ALSA decides where that leads as it reads its configuration, which it
/// keeps: without a fresh reading it would still lead where it did while there was no server. No device is open when
/// this is called, so nothing holds the old reading.
void ReadAlsaAfresh() {
    if (void* const update = Alsa() ? SDL_LoadFunction(Alsa(), "snd_config_update_free_global") : nullptr)
        reinterpret_cast<int (*)()>(update)();
}

/// A source straight ahead of the listener is heard on each side at 0.596 of the level of one that stands at a side and
/// is heard there alone: at 0.842 of it, both sides taken together. The two halves of a mono clip share out that much,
/// so that a sound in the middle is as loud as from one source ahead.
constexpr float kMonoLevel = 0.842f;

/// The loopback mix is made in steps shorter than a piece of a played file, so that none runs dry.
constexpr int kRenderStep = Mixer::kStreamPieceFrames / 4;

/// Feeders that are still closing their device after their mixer has ended.
std::atomic<int> stillClosing = 0;

/// An open sound device or loopback mix, with its one context.
struct Device {
    explicit Device(bool isLoopback) : loopback(isLoopback) {
        handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!handle) return;
        std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
        if (loopback)
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, Mixer::kLoopbackRate});
        attributes.push_back(0);
        context = alcCreateContext(handle, attributes.data());
        ALCint refresh = 0;
        if (!loopback) alcGetIntegerv(handle, ALC_REFRESH, 1, &refresh);
        mixSeconds = loopback ? static_cast<double>(kRenderStep) / Mixer::kLoopbackRate : 1.0 / std::max(refresh, 10);
    }

    ~Device() {
        // One opened by a search that the quit overtook was never made current, and another may be by now.
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    /// False once the system has taken it away.
    bool Connected() const {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(handle, ALC_CONNECTED, 1, &connected);
        return connected != ALC_FALSE;
    }

    /// Seconds of mix that it has made since it was opened, and how many of them are still to be heard. May wait as
    /// long as a hold or a return of the device does.
    std::pair<double, double> Clock() const {
        std::array<ALCint64SOFT, 2> nanoseconds{};
        alcGetInteger64vSOFT(handle, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, nanoseconds.data());
        return {static_cast<double>(nanoseconds[0]) / 1e9, static_cast<double>(nanoseconds[1]) / 1e9};
    }

    bool loopback;
    /// How much it mixes at a time: a change of volume is ramped over that much.
    double mixSeconds = 0;
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

}  // namespace

/// The game's thread plays, stops, tunes, pauses and quits: it takes the lock and tells the library about sources and
/// the listener, which never waits for the device. It never opens, holds, lets go of or closes the device, nor reads
/// its clock: each of those may wait as long as the device keeps its own thread waiting, as speakers or a sound server
/// that hang do. The feeder alone makes those calls, and makes them with the lock let go, so that the game never waits
/// for it; once it has the lock again it looks afresh at what the game wants. A loopback mix, which waits for nothing,
/// is all made on the thread that renders it.
class Mixer::Core {
public:
    explicit Core(AudioOutput output);
    /// Closes the device, which may take as long as the device keeps its own thread waiting.
    ~Core();

    /// Looks for a device, and feeds it every few milliseconds once there is one, until it is asked to stop.
    void RunFeeder(const std::stop_token& stop);
    /// Turns the sound down before a quit and waits, for a while at most, until the feeder has heard the fade out.
    void FadeOutForQuit();

    void SetPaused(bool paused);
    std::vector<Vec2> Render(int frames);
    void Start(const AudioSource& owner, const AudioClip& clip, bool oneShot);
    void Stop(const AudioSource& owner, bool oneShotsToo);
    void Retune(const AudioSource& owner);

private:
    /// What a voice plays with, taken from its source under the lock, so that the feeder, which may begin it again on a
    /// new device, never reads the source while the game changes it.
    struct Tuning {
        float volume = 1;
        float pitch = 1;
        float pan = 0;
    };

    /// A turn of the volume down to nothing, which has been heard once the device has played its mix up to a time on
    /// its clock. The time is taken from the first reading of the clock that begins after the turn.
    struct Fade {
        /// The number of that reading.
        uint64_t reading = 0;
        std::optional<double> by;
    };

    struct Voice {
        /// A mono clip plays on both, one heard only on the left and one only on the right, so that the pan can share
        /// it out between the sides; a stereo clip plays on the first alone. None if the device had no more to give.
        std::array<unsigned, 2> ids{};
        bool stereo = false;
        const AudioSource* owner = nullptr;
        bool oneShot = false;
        bool loop = false;
        Tuning tuning;
        std::string path;
        uint64_t order = 0;
        /// While it fades out: it may stop once this has been heard.
        std::optional<Fade> fade;
        /// What a played file is decoded from, and the device's buffers that it is decoded into; none for a clip that
        /// is decoded whole.
        std::unique_ptr<SoundDecoder> stream;
        std::array<unsigned, kStreamPieces> pieces{};
    };

    /// How a clip is heard: from a buffer that holds all of it, or from its file. Neither for one that cannot be read.
    struct Sound {
        unsigned buffer = 0;
        bool streamed = false;
        bool stereo = false;
    };

    /// Without a device: keeps what the game plays, so that its loops begin once there is one.
    void StartUnheard(const AudioSource& owner, const AudioClip& clip, bool oneShot);
    /// Takes the source's settings for the voice.
    static void Take(Voice& voice, const AudioSource& owner);
    /// Gives the voice's settings to the device.
    static void Apply(const Voice& voice);
    /// Gives every voice its two sources on the device, as long as it has them.
    void MakeSources();
    /// The sources that a voice is heard from.
    static std::span<const unsigned> SourcesOf(const Voice& voice);
    /// Sets the voice going from its start, or from where its file was decoded to.
    void Begin(Voice& voice, const Sound& sound);
    Voice* FindFreeVoice();
    const Sound& SoundOf(const std::string& path);
    void Silence(Voice& voice);
    /// Lets it go without a word to the device.
    static void Forget(Voice& voice);
    /// Gives the device back what the voice had of it.
    static void DropSources(Voice& voice);
    /// Silences it once the device has turned its volume down, so that it does not stop with a step.
    void FadeOut(Voice& voice);
    /// A fade that begins now, to be timed by the next reading of the clock.
    Fade BeginFade() const { return {.reading = readings_ + 1}; }
    bool Heard(const std::optional<Fade>& fade) const { return fade && fade->by && heard_ >= *fade->by; }
    /// Takes in a reading of the clock, begun after the fades that it times, and says whether the device is now to be
    /// held (true) or to go on (false): once the pause has faded out, and once the game is back.
    std::optional<bool> Tick(uint64_t reading, std::pair<double, double> clock);
    /// What the feeder does every few milliseconds: reads the device's clock, holds the device or lets it go on, and
    /// refills what has been heard.
    void Look(std::unique_lock<std::mutex>& lock);
    /// Opens the system's device, if it has one.
    void Search(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    /// Decodes the next piece of a played file into `piece` and queues it. False at the end of the file.
    bool Queue(Voice& voice, unsigned piece, bool fadeIn = false);
    /// Refills the pieces that have been heard.
    void Feed();
    /// Lets the device go once the system has taken it away; the loops are kept for the next one.
    void Lose(std::unique_lock<std::mutex>& lock);
    /// Closes a device with the lock let go.
    static void Close(std::unique_lock<std::mutex>& lock, std::unique_ptr<Device> device);
    /// Plays on this device: the loops go on, the rest were lost with the old one.
    void Connect(std::unique_ptr<Device> fresh);

    /// Opened and let go by the feeder alone, which may use it with the lock let go; a loopback mix is opened with the
    /// mixer, and kept.
    std::unique_ptr<Device> device_;
    std::vector<Voice> voices_;
    std::map<std::string, Sound> sounds_;
    std::vector<int16_t> decoded_;
    uint64_t started_ = 0;
    /// As the game would have it, and whether the device has been held since, or is being held.
    bool paused_ = false;
    bool held_ = false;
    /// The fades out before a hold and before a quit.
    std::optional<Fade> hold_;
    std::optional<Fade> quit_;
    /// How many readings of the clock have begun, and the time up to which the last one had been heard.
    uint64_t readings_ = 0;
    double heard_ = 0;
    /// Shared by the game and the feeder.
    std::mutex mutex_;
    /// Told each time the feeder has read the clock, and when the device is gone.
    std::condition_variable looked_;
};

Mixer::Mixer(AudioOutput output) : core_(std::make_shared<Core>(output)) {
    // The loopback mix is fed as it is rendered, so that a test hears the same at any speed.
    if (output != AudioOutput::Device) return;
    std::promise<void> closed;
    closed_ = closed.get_future();
    feeder_ = std::jthread([core = core_, closed = std::move(closed)](const std::stop_token& stop) mutable {
        core->RunFeeder(stop);
        // The mixer has let go of it by now, so the device is closed here, however long that takes.
        core.reset();
        --stillClosing;
        closed.set_value();
    });
}

Mixer::~Mixer() {
    core_->FadeOutForQuit();
    core_.reset();
    if (!feeder_.joinable()) return;
    ++stillClosing;
    feeder_.request_stop();
    if (closed_.wait_for(kLongestQuitClose) == std::future_status::ready)
        feeder_.join();
    else
        feeder_.detach();
}

bool Mixer::DeviceStillClosing() {
    return stillClosing > 0;
}

void Mixer::SetPaused(bool paused) {
    core_->SetPaused(paused);
}

std::vector<Vec2> Mixer::Render(int frames) {
    return core_->Render(frames);
}

void Mixer::Start(const AudioSource& owner, const AudioClip& clip, bool oneShot) {
    core_->Start(owner, clip, oneShot);
}

void Mixer::Stop(const AudioSource& owner, bool oneShotsToo) {
    core_->Stop(owner, oneShotsToo);
}

void Mixer::Retune(const AudioSource& owner) {
    core_->Retune(owner);
}

Mixer::Core::Core(AudioOutput output) {
    if (output == AudioOutput::None) return;
    voices_.resize(kVoiceCount);
    decoded_.resize(2 * kStreamPieceFrames);
    if (output != AudioOutput::Loopback) {
        // Before the feeder starts, for the environment may be changed only while no other thread reads it.
        QuietenAlsa();
        // The feeder opens the device: the first opening may wait as long as a later one.
        return;
    }
    if (auto device = std::make_unique<Device>(true); device->context)
        Connect(std::move(device));
    else
        Log::Info("No loopback mix: the game runs silent");
}

Mixer::Core::~Core() {
    for (Voice& voice : voices_) DropSources(voice);
    for (const auto& [path, sound] : sounds_)
        if (sound.buffer) alDeleteBuffers(1, &sound.buffer);
}

void Mixer::Core::RunFeeder(const std::stop_token& stop) {
    std::condition_variable_any never;
    std::unique_lock lock(mutex_);
    const auto stopped = [&] { return stop.stop_requested(); };
    bool searched = false;
    do {
        if (!device_) {
            Search(lock, stop);
            if (!device_ && !std::exchange(searched, true))
                Log::Info("No sound device: the game runs silent until one is found");
        }
        if (device_) Look(lock);
    } while (!never.wait_for(lock, stop, device_ ? std::chrono::milliseconds(10) : kReconnectInterval, stopped));
}

void Mixer::Core::Search(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    // Opening a device can take a while, in which the game may go on playing, or quit.
    lock.unlock();
    ReadAlsaAfresh();
    auto fresh = std::make_unique<Device>(false);
    lock.lock();
    if (fresh->context && !stop.stop_requested()) return Connect(std::move(fresh));
    Close(lock, std::move(fresh));
}

void Mixer::Core::Look(std::unique_lock<std::mutex>& lock) {
    // Only this thread lets the device go.
    const Device& device = *device_;
    const uint64_t reading = ++readings_;
    lock.unlock();
    const bool connected = device.Connected();
    const std::pair<double, double> clock = connected ? device.Clock() : std::pair<double, double>{};
    lock.lock();
    if (!connected) return Lose(lock);
    if (const std::optional<bool> hold = Tick(reading, clock)) {
        lock.unlock();
        if (*hold)
            alcDevicePauseSOFT(device.handle);
        else
            alcDeviceResumeSOFT(device.handle);
        lock.lock();
    }
    if (!held_) Feed();
    looked_.notify_all();
}

void Mixer::Core::FadeOutForQuit() {
    // The device would stop at once, wherever the sound is: it fades out first, as for a pause.
    const auto giveUp = std::chrono::steady_clock::now() + kLongestQuitFade;
    // Nor does it wait longer than that for a feeder that the device holds up.
    std::unique_lock lock(mutex_, std::defer_lock);
    while (!lock.try_lock()) {
        if (std::chrono::steady_clock::now() >= giveUp) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!device_ || device_->loopback || held_) return;
    alListenerf(AL_GAIN, 0);
    quit_ = BeginFade();
    looked_.wait_until(lock, giveUp, [&] { return !device_ || Heard(quit_); });
}

void Mixer::Core::MakeSources() {
    int missing = 0;
    for (Voice& voice : voices_) {
        voice.ids = {};
        alGetError();
        alGenSources(2, voice.ids.data());
        if (alGetError() != AL_NO_ERROR) {
            voice.ids = {};
            ++missing;
            continue;
        }
        for (const float side : {-1.0f, 1.0f}) {
            const unsigned id = voice.ids[side < 0 ? 0 : 1];
            // A stereo clip goes to the two speakers as it is.
            alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
            // Straight to the side, where the other side hears nothing of it.
            alSource3f(id, AL_POSITION, side, 0, 0);
        }
    }
    if (missing > 0) Log::Warning("The sound device has room for {} of {} voices", kVoiceCount - missing, kVoiceCount);
}

std::span<const unsigned> Mixer::Core::SourcesOf(const Voice& voice) {
    return std::span(voice.ids).first(voice.stereo ? 1 : 2);
}

void Mixer::Core::SetPaused(bool paused) {
    const std::scoped_lock lock(mutex_);
    paused_ = paused;
    if (!device_) return;  // a device found in the meantime is held at once
    // Back: from where the device was held, once the feeder lets it go on, or from where its fade out had come to.
    alListenerf(AL_GAIN, paused ? 0 : 1);
    if (paused) hold_ = BeginFade();
}

std::optional<bool> Mixer::Core::Tick(uint64_t reading, std::pair<double, double> clock) {
    const auto [made, ahead] = clock;
    heard_ = made - ahead;
    // The device ramps a change of volume over the whole of the next mix it makes, and the one that it is making may
    // have begun before the change.
    const auto time = [&](std::optional<Fade>& fade) {
        if (fade && !fade->by && fade->reading <= reading) fade->by = made + 2 * device_->mixSeconds;
    };
    time(hold_);
    time(quit_);
    for (Voice& voice : voices_) time(voice.fade);
    if (paused_ == held_ || (paused_ && !Heard(hold_))) return std::nullopt;
    held_ = paused_;
    return held_;
}

std::vector<Vec2> Mixer::Core::Render(int frames) {
    if (!device_ || !device_->loopback) return {};
    std::vector<Vec2> mix(frames);
    const std::scoped_lock lock(mutex_);
    for (int done = 0; done < frames; done += kRenderStep) {
        // Held by not being rendered.
        Tick(++readings_, device_->Clock());
        if (held_) continue;
        Feed();
        alcRenderSamplesSOFT(device_->handle, mix.data() + done, std::min(kRenderStep, frames - done));
    }
    return mix;
}

void Mixer::Core::Start(const AudioSource& owner, const AudioClip& clip, bool oneShot) {
    const std::scoped_lock lock(mutex_);
    if (!device_) return StartUnheard(owner, clip, oneShot);
    Voice* voice = FindFreeVoice();
    const Sound sound = voice ? SoundOf(clip.path()) : Sound{};
    std::unique_ptr<SoundDecoder> stream =
        sound.streamed ? SoundDecoder::Open(clip.path(), AudioClip::kExtension) : nullptr;
    if (!sound.buffer && !stream) return;

    Silence(*voice);
    voice->owner = &owner;
    voice->oneShot = oneShot;
    voice->order = ++started_;
    voice->path = clip.path();
    voice->stream = std::move(stream);
    Take(*voice, owner);
    Begin(*voice, sound);
}

void Mixer::Core::StartUnheard(const AudioSource& owner, const AudioClip& clip, bool oneShot) {
    // A one-shot would be over long before a device came.
    if (oneShot) return;
    const auto voice = std::ranges::find(voices_, nullptr, &Voice::owner);
    if (voice == voices_.end()) return;
    voice->owner = &owner;
    voice->oneShot = false;
    voice->order = ++started_;
    voice->path = clip.path();
    Take(*voice, owner);
}

void Mixer::Core::Begin(Voice& voice, const Sound& sound) {
    voice.stereo = voice.stream ? voice.stream->channels() == 2 : sound.stereo;
    Apply(voice);
    if (voice.stream) {
        if (!voice.pieces[0]) alGenBuffers(kStreamPieces, voice.pieces.data());
        for (const unsigned piece : voice.pieces)
            if (!Queue(voice, piece, piece == voice.pieces[0])) break;
    } else {
        for (const unsigned id : SourcesOf(voice)) alSourcei(id, AL_BUFFER, static_cast<ALint>(sound.buffer));
    }
    const std::span<const unsigned> sources = SourcesOf(voice);
    // Together, so that the two halves of a mono clip are heard in step.
    alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
}

void Mixer::Core::Stop(const AudioSource& owner, bool oneShotsToo) {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_)
        if (voice.owner == &owner && (!voice.oneShot || oneShotsToo)) FadeOut(voice);
}

void Mixer::Core::Retune(const AudioSource& owner) {
    const std::scoped_lock lock(mutex_);
    // The two halves of a voice take the change in the same mix, or a change of pitch would set them apart for good.
    if (device_) alDeferUpdatesSOFT();
    for (Voice& voice : voices_) {
        if (voice.owner != &owner) continue;
        Take(voice, owner);
        if (device_) Apply(voice);
    }
    if (device_) alProcessUpdatesSOFT();
}

void Mixer::Core::Take(Voice& voice, const AudioSource& owner) {
    voice.tuning = {.volume = owner.volume(), .pitch = owner.pitch(), .pan = owner.pan()};
    voice.loop = owner.loop() && !voice.oneShot;
}

void Mixer::Core::Apply(const Voice& voice) {
    const Tuning& tuning = voice.tuning;
    // The left half is heard as the cosine of a quarter turn across the pan and the right half as its sine: as loud
    // together at any pan, and at either end on one side alone.
    const float turn = (tuning.pan + 1) * glm::quarter_pi<float>();
    // The cosine of a quarter turn comes out a little below 0, which the device would refuse as a volume.
    const std::array<float, 2> mono{kMonoLevel * std::max(std::cos(turn), 0.0f), kMonoLevel * std::sin(turn)};
    const std::span<const unsigned> sources = SourcesOf(voice);
    for (size_t side = 0; side < sources.size(); ++side) {
        alSourcef(sources[side], AL_GAIN, tuning.volume * (voice.stereo ? 1 : mono[side]));
        alSourcef(sources[side], AL_PITCH, tuning.pitch);
        // A played file loops as it is decoded.
        alSourcei(sources[side], AL_LOOPING, voice.loop && !voice.stream);
    }
}

Mixer::Core::Voice* Mixer::Core::FindFreeVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.ids[0]) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.ids[0], AL_SOURCE_STATE, &state);
        // A played file is heard until it has been fed to its end, even while it waits for its next piece.
        if (state != AL_PLAYING && !voice.stream) return &voice;
        if (voice.oneShot && (!oldest || voice.order < oldest->order)) oldest = &voice;
    }
    return oldest;
}

const Mixer::Core::Sound& Mixer::Core::SoundOf(const std::string& path) {
    const auto [entry, isNew] = sounds_.try_emplace(path);
    Sound& sound = entry->second;
    if (!isNew) return sound;

    const std::unique_ptr<SoundDecoder> decoder = SoundDecoder::Open(path, AudioClip::kExtension);
    if (!decoder) {
        Log::Error("{}{} is not an Ogg Vorbis file", path, AudioClip::kExtension);
    } else if (static_cast<double>(decoder->frames()) > kLongestDecodedSeconds * decoder->sampleRate()) {
        sound.streamed = true;
    } else {
        const std::vector<int16_t> samples = decoder->ReadAll();
        sound.stereo = decoder->channels() == 2;
        alGenBuffers(1, &sound.buffer);
        alBufferData(sound.buffer, decoder->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), decoder->sampleRate());
    }
    return sound;
}

void Mixer::Core::Silence(Voice& voice) {
    if (voice.ids[0]) alSourceStopv(2, voice.ids.data());
    // Takes the pieces of a played file off the source's queue.
    for (const unsigned id : voice.ids)
        if (id) alSourcei(id, AL_BUFFER, 0);
    Forget(voice);
}

void Mixer::Core::Forget(Voice& voice) {
    voice.owner = nullptr;
    voice.stream.reset();
    voice.fade.reset();
}

void Mixer::Core::DropSources(Voice& voice) {
    if (voice.ids[0]) alDeleteSources(2, voice.ids.data());
    if (voice.pieces[0]) alDeleteBuffers(kStreamPieces, voice.pieces.data());
    voice.ids = {};
    voice.pieces = {};
}

void Mixer::Core::FadeOut(Voice& voice) {
    if (!device_) return Forget(voice);
    for (const unsigned id : SourcesOf(voice)) alSourcef(id, AL_GAIN, 0);
    voice.owner = nullptr;
    voice.fade = BeginFade();
}

bool Mixer::Core::Queue(Voice& voice, unsigned piece, bool fadeIn) {
    SoundDecoder& stream = *voice.stream;
    const int channels = stream.channels();
    const size_t frames = stream.Read(std::span(decoded_).first(kStreamPieceFrames * channels), voice.loop);
    if (frames == 0) return false;
    const auto fadeFrames = std::min(frames, static_cast<size_t>(kFadeInSeconds * stream.sampleRate()));
    for (size_t i = 0; fadeIn && i < fadeFrames; ++i)
        for (int c = 0; c < channels; ++c) {
            int16_t& sample = decoded_[i * channels + c];
            sample = static_cast<int16_t>(sample * static_cast<float>(i) / static_cast<float>(fadeFrames));
        }
    alBufferData(piece, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, decoded_.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(int16_t)), stream.sampleRate());
    for (const unsigned id : SourcesOf(voice)) alSourceQueueBuffers(id, 1, &piece);
    return true;
}

void Mixer::Core::Feed() {
    for (Voice& voice : voices_) {
        if (voice.fade) {
            if (Heard(voice.fade)) Silence(voice);
            continue;
        }
        if (!voice.stream) continue;
        // A piece is decoded into again once both halves have heard it.
        const std::span<const unsigned> sources = SourcesOf(voice);
        ALint heard = kStreamPieces;
        for (const unsigned id : sources) {
            ALint processed = 0;
            alGetSourcei(id, AL_BUFFERS_PROCESSED, &processed);
            heard = std::min(heard, processed);
        }
        for (; heard > 0; --heard) {
            unsigned piece = 0;
            for (const unsigned id : sources) alSourceUnqueueBuffers(id, 1, &piece);
            Queue(voice, piece);
        }
        ALint queued = 0, state = AL_STOPPED;
        alGetSourcei(sources[0], AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(sources[0], AL_SOURCE_STATE, &state);
        if (queued == 0) {
            Silence(voice);
        } else if (state == AL_STOPPED) {
            // It ran dry, as when the machine was too busy to feed it: it goes on from where the gap began.
            alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
        }
    }
}

void Mixer::Core::Lose(std::unique_lock<std::mutex>& lock) {
    // The device has stopped every source and counts all their pieces as heard; feeding them again would only decode
    // the music as fast as the machine can and start it anew each time, into silence.
    for (Voice& voice : voices_) {
        if (!voice.loop || !voice.owner || voice.fade) Forget(voice);
        DropSources(voice);
    }
    for (const auto& [path, sound] : sounds_)
        if (sound.buffer) alDeleteBuffers(1, &sound.buffer);
    sounds_.clear();
    held_ = false;
    std::unique_ptr<Device> lost = std::move(device_);
    looked_.notify_all();
    Close(lock, std::move(lost));
}

void Mixer::Core::Close(std::unique_lock<std::mutex>& lock, std::unique_ptr<Device> device) {
    lock.unlock();
    device.reset();
    lock.lock();
}

void Mixer::Core::Connect(std::unique_ptr<Device> fresh) {
    device_ = std::move(fresh);
    alcMakeContextCurrent(device_->context);
    alDistanceModel(AL_NONE);
    // Nothing of a game in the background is heard, whenever the device comes: it is held at its first look.
    alListenerf(AL_GAIN, paused_ ? 0 : 1);
    held_ = false;
    if (paused_) hold_ = Fade{.by = -std::numeric_limits<double>::infinity()};
    MakeSources();
    // What was begun while there was no device counts too.
    for (Voice& voice : voices_) {
        if (!voice.ids[0] || !voice.owner || !voice.loop) {
            Forget(voice);
            continue;
        }
        const Sound sound = SoundOf(voice.path);
        if (sound.streamed && !voice.stream) voice.stream = SoundDecoder::Open(voice.path, AudioClip::kExtension);
        if (voice.stream || sound.buffer)
            Begin(voice, sound);
        else
            Forget(voice);
    }
}

}  // namespace gr
