#pragma once
#include <memory>
#include <string>

// OpenAL's handle types, as <AL/alc.h> declares them; kept out of the engine's headers.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace eng {

struct Pcm;

// The OpenAL Soft device and context, and the few calls the audio service makes on them.
// Every call first makes this context current, so several engines (tests) can each own one.
class AlDevice {
 public:
  // Opens the named device (empty: the default one) with a context; null with a reason if not.
  static std::unique_ptr<AlDevice> open(const std::string& device_name, std::string& error);
  ~AlDevice();
  AlDevice(const AlDevice&) = delete;
  AlDevice& operator=(const AlDevice&) = delete;

  const std::string& name() const { return name_; }

  unsigned make_buffer(const Pcm& pcm, std::string& error);  // 0 on failure
  void delete_buffer(unsigned buffer);
  unsigned make_source();  // 0 when the device has no more
  void delete_source(unsigned source);

  void start(unsigned source, unsigned buffer, float offset_seconds, float gain, float pitch, bool loop);
  void stop(unsigned source);  // stops and detaches its buffer
  void set_gain(unsigned source, float gain);
  void set_pitch(unsigned source, float pitch);
  void set_loop(unsigned source, bool loop);

  // What OpenAL reports for a source (for tests and diagnostics).
  struct SourceState {
    float gain = 0, pitch = 0;
    bool looping = false, playing = false;
    unsigned buffer = 0;
  };
  SourceState state(unsigned source);

 private:
  AlDevice() = default;
  void bind();
  ::ALCdevice_struct* device_ = nullptr;
  ::ALCcontext_struct* context_ = nullptr;
  std::string name_;
};

}  // namespace eng
