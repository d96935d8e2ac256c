// tt_soundgen: synthesises every sound clip of Tiny Trips from code, so all game audio is our own
// and can be rebuilt at any time.
//
//   tt_soundgen OUTDIR   writes one 16-bit mono 22050 Hz PCM WAV per clip into OUTDIR.
//
// Output is byte-for-byte reproducible: noise comes from our own seeded generator (the std::
// distributions differ between standard libraries), and nothing depends on time or the machine.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Synthesis helpers
// ---------------------------------------------------------------------------------------------

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Levels of the mix. Effects peak just under -3 dBFS; loops (a hum, a twinkle, a room's
// ambience, music) sit well below them, at one loudness (RMS) so none stands out, with their
// peaks capped; every loop on at once and a few effects together still stay below full scale.
constexpr double kPeak = 0.70;
constexpr double kEffectRms = 0.28;  // an effect louder than this is brought down to it
constexpr double kLoopRms = 0.05;    // about -26 dBFS
constexpr double kLoopPeak = 0.30;
// What a tap makes heard (a tap on a toy or a child, a button) stands this far above the
// place's sound bed at its loudest 50 ms: clear, never startling.
constexpr double kTapAboveBedDb = 9.0;

using Clip = std::vector<double>;

int samplesFor(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}
double timeAt(size_t i) {
  return static_cast<double>(i) / kRate;
}
Clip silence(double seconds) {
  return Clip(samplesFor(seconds), 0.0);
}
double midiHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Exponential interpolation from `from` to `to` as u goes 0..1 (clamped): pitch and filter sweeps
// sound even when they move by equal ratios, not equal steps.
double glide(double from, double to, double u) {
  return from * std::pow(to / from, std::clamp(u, 0.0, 1.0));
}

// Xorshift32: tiny, fast and identical everywhere.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  double unit() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 4294967296.0;
  }
  double next() { return 2.0 * unit() - 1.0; }  // [-1, 1)

 private:
  uint32_t state_;
};

// Phase-accumulating oscillator, so pitch can change every sample without clicks.
class Osc {
 public:
  double sine(double hz) { return std::sin(kTwoPi * advance(hz)); }
  // Offset a quarter cycle so it starts at zero like the sine.
  double triangle(double hz) {
    double p = advance(hz) + 0.25;
    p -= std::floor(p);
    return 1.0 - 4.0 * std::abs(p - 0.5);
  }
  // Sawtooth built from harmonics below Nyquist: buzzy but alias-free.
  double harmonics(double hz, int count) {
    double p = advance(hz);
    double sum = 0.0;
    for (int k = 1; k <= count && k * hz < 0.45 * kRate; ++k) sum += std::sin(kTwoPi * k * p) / k;
    return sum;
  }

 private:
  double advance(double hz) {
    double p = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return p;
  }
  double phase_ = 0.0;
};

// Linear attack then exponential decay: the shape of anything struck or plucked.
double perc(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Held note: attack, decay towards `sustain`, and an exponential release once `gate` has passed.
double adsr(double t, double gate, double attack, double decay, double sustain, double release) {
  if (t < 0.0) return 0.0;
  double level =
      t < attack ? t / attack : sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
  if (t > gate) level *= std::exp(-(t - gate) / release);
  return level;
}

// Smooth rise and fall over u = 0..1, peaking at `peakAt`: for swishes and swells.
double swell(double u, double peakAt) {
  if (u <= 0.0 || u >= 1.0) return 0.0;
  if (u < peakAt) return std::sin(0.5 * kPi * u / peakAt);
  return std::cos(0.5 * kPi * (u - peakAt) / (1.0 - peakAt));
}

// RBJ-cookbook biquad. Cheap enough to retune every sample, which is how sweeps are done.
class Biquad {
 public:
  enum class Type { kLowpass, kBandpass, kHighpass };

  void set(Type type, double hz, double q) {
    double w = kTwoPi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate;
    double cosw = std::cos(w);
    double alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    switch (type) {
      case Type::kLowpass:
        b0_ = b2_ = (1.0 - cosw) / 2.0;
        b1_ = 1.0 - cosw;
        break;
      case Type::kBandpass:  // 0 dB at the centre
        b0_ = alpha;
        b1_ = 0.0;
        b2_ = -alpha;
        break;
      case Type::kHighpass:
        b0_ = b2_ = (1.0 + cosw) / 2.0;
        b1_ = -(1.0 + cosw);
        break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
  }

  double process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};
using Filter = Biquad::Type;

// One-pole lowpass: turns noise into slow random flutter.
class OnePole {
 public:
  explicit OnePole(double hz) : a_(1.0 - std::exp(-kTwoPi * hz / kRate)) {}
  double process(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_;
  double y_ = 0.0;
};

auto fixed(double hz) {
  return [hz](double) { return hz; };
}

void fade(Clip& clip, double in, double out) {
  size_t n = clip.size();
  size_t fadeIn = std::min<size_t>(samplesFor(in), n);
  size_t fadeOut = std::min<size_t>(samplesFor(out), n);
  for (size_t i = 0; i < fadeIn; ++i) clip[i] *= static_cast<double>(i) / fadeIn;
  for (size_t i = 0; i < fadeOut; ++i) clip[n - 1 - i] *= static_cast<double>(i) / fadeOut;
}

Clip normalised(Clip clip, double peak) {
  double max = 0.0;
  for (double s : clip) max = std::max(max, std::abs(s));
  if (max > 0.0)
    for (double& s : clip) s *= peak / max;
  return clip;
}

// Two-pole smoothing to take the hiss and edge off a finished sound.
Clip lowpassed(Clip clip, double hz) {
  Biquad lp;
  lp.set(Filter::kLowpass, hz, 0.707);
  for (double& s : clip) s = lp.process(s);
  return clip;
}

// Adds `src` into `dst` from `at` seconds. With `wrap`, whatever rings past the end continues at
// the start, which is what makes a loop seamless; otherwise it is cut off.
void mix(Clip& dst, const Clip& src, double at, double gain = 1.0, bool wrap = false) {
  size_t start = samplesFor(at);
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = start + i;
    if (j >= dst.size()) {
      if (!wrap) break;
      j %= dst.size();
    }
    dst[j] += gain * src[i];
  }
}

// Renders fn(t) for `len` seconds with tiny edge fades, so no voice ever clicks when mixed.
template <class Fn>
Clip render(double len, Fn fn) {
  Clip out = silence(len);
  for (size_t i = 0; i < out.size(); ++i) out[i] = fn(timeAt(i));
  fade(out, 0.001, 0.005);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Voices: small reusable sound sources the clips are built from
// ---------------------------------------------------------------------------------------------

// White noise through a filter whose frequency follows freq(t), shaped by env(t); peak 1.
template <class Freq, class Env>
Clip filteredNoise(double len, uint32_t seed, Filter type, double q, Freq freq, Env env) {
  Noise noise(seed);
  Biquad filter;
  return normalised(render(len,
                           [&](double t) {
                             filter.set(type, freq(t), q);
                             return filter.process(noise.next()) * env(t);
                           }),
                    1.0);
}

// Two-operator FM bell: the index decays faster than the amplitude, so each note starts bright and
// mellows quickly, which keeps it soft. A non-integer ratio gives the inharmonic "bell" partials.
// High notes get a smaller index so their sidebands stay far below Nyquist (no aliasing, no glare).
Clip bell(double hz, double len, double ratio = 3.5, double index = 1.2) {
  double startIndex = index * std::min(1.0, 2000.0 / (hz * ratio));
  return render(len, [=](double t) {
    double idx = startIndex * std::exp(-t / (len * 0.12));
    return std::sin(kTwoPi * hz * t + idx * std::sin(kTwoPi * hz * ratio * t)) *
           perc(t, 0.002, len * 0.3);
  });
}

// Bell blended with a harmonic (ratio 1) FM tone: sparkly on top, warm underneath.
Clip chime(double hz, double len) {
  Clip out = bell(hz, len, 3.5, 1.0);
  mix(out, bell(hz, len, 1.0, 0.8), 0.0, 0.8);
  return out;
}

// Music-box tine: a pure fundamental with a quickly fading octave and a tiny inharmonic "ting".
Clip tine(double hz, double len) {
  return render(len, [=](double t) {
    return std::sin(kTwoPi * hz * t) * perc(t, 0.002, 0.5) +
           0.25 * std::sin(kTwoPi * 2.0 * hz * t) * perc(t, 0.002, 0.15) +
           0.1 * std::sin(kTwoPi * 5.4 * hz * t) * perc(t, 0.001, 0.03);
  });
}

// Round, flute-like held note (sine plus a little second harmonic).
Clip softNote(double hz, double len) {
  return render(len, [=](double t) {
    return (std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2.0 * hz * t)) *
           adsr(t, len * 0.5, 0.012, 0.25, 0.5, len * 0.15);
  });
}

// Struck wooden bar: damped modes at the free-bar ratios 1 : 2.76 : 5.40 (higher ones die faster)
// plus a tiny noise click for the moment of contact.
Clip woodKnock(double hz, double len, uint32_t seed) {
  constexpr double kRatios[] = {1.0, 2.76, 5.40};
  constexpr double kGains[] = {1.0, 0.45, 0.2};
  Clip out = render(len, [=](double t) {
    double sum = 0.0;
    for (int m = 0; m < 3; ++m)
      sum +=
          kGains[m] * std::sin(kTwoPi * hz * kRatios[m] * t) * perc(t, 0.0008, 0.05 / kRatios[m]);
    return sum;
  });
  mix(out,
      filteredNoise(0.02, seed, Filter::kLowpass, 0.7, fixed(3000),
                    [](double t) { return perc(t, 0.0003, 0.003); }),
      0.0, 0.3);
  return out;
}

// Low sine falling in pitch: the body of a plop or a soft landing.
Clip thump(double from, double to, double len) {
  Osc osc;
  return render(len, [&](double t) {
    return osc.sine(glide(from, to, t / len)) * perc(t, 0.003, len * 0.3);
  });
}

// Sine rising in pitch: a small air bubble popping free.
Clip bubble(double from, double to, double len) {
  Osc osc;
  return render(len, [&](double t) {
    return osc.sine(glide(from, to, t / len)) * perc(t, 0.002, len * 0.35);
  });
}

// Cartoon spring: the pitch scoops up, then wobbles quickly, the wobble dying as the spring
// settles.
Clip boing(double hz, double len, double wobbleHz, double depth) {
  Osc fundamental, second;
  return render(len, [&](double t) {
    double wobble = 1.0 + depth * std::exp(-t / (len * 0.3)) * std::sin(kTwoPi * wobbleHz * t);
    double f = hz * glide(0.7, 1.0, t / 0.06) * wobble;
    return (fundamental.sine(f) + 0.3 * second.sine(2.0 * f)) * perc(t, 0.005, len * 0.35);
  });
}

// Clock or ratchet tick: a very short ring of a small part plus a brief band of noise.
Clip tick(double hz, uint32_t seed) {
  Clip out =
      render(0.04, [=](double t) { return std::sin(kTwoPi * hz * t) * perc(t, 0.0005, 0.006); });
  mix(out,
      filteredNoise(0.02, seed, Filter::kBandpass, 3.0, fixed(hz * 1.5),
                    [](double t) { return perc(t, 0.0002, 0.002); }),
      0.0, 0.5);
  return lowpassed(out, 5000);  // tactile, not sharp
}

// Stick-slip friction (creaks, sliding wood): one tiny impulse per slip, at a rate gliding from
// rate0 to rate1, rung through three wooden body resonances. Jittered periods keep it from buzzing.
Clip creak(double len, double rate0, double rate1, uint32_t seed, double bodyHz) {
  constexpr double kModes[] = {1.0, 2.2, 4.6};
  Noise noise(seed);
  Biquad body[3];
  for (int m = 0; m < 3; ++m) body[m].set(Filter::kBandpass, bodyHz * kModes[m], 12.0);
  double phase = 0.0;
  double jitter = 1.0;  // redrawn at every slip, so each period differs a little
  Clip out = render(len, [&](double t) {
    phase += glide(rate0, rate1, t / len) * jitter / kRate;
    double impulse = 0.0;
    if (phase >= 1.0) {
      phase -= 1.0;
      impulse = 0.6 + 0.4 * noise.unit();
      jitter = 1.0 + 0.2 * noise.next();
    }
    double sum =
        body[0].process(impulse) + 0.6 * body[1].process(impulse) + 0.3 * body[2].process(impulse);
    return sum * swell(t / len, 0.3);
  });
  return normalised(lowpassed(out, 3500), 1.0);
}

// One playful "hee": swoops up and back with a quick flutter.
Clip chirp(double hz, double len) {
  Osc sine, tri;
  return render(len, [&](double t) {
    double u = t / len;
    double f = hz * (0.85 + 0.4 * swell(u, 0.6)) * (1.0 + 0.03 * std::sin(kTwoPi * 28.0 * t));
    return (0.75 * sine.sine(f) + 0.25 * tri.triangle(f)) * swell(u, 0.25);
  });
}

// Chimes the notes one after another, `step` seconds apart (0 = together, a chord).
void playChimes(Clip& out, std::initializer_list<int> notes, double at, double step, double len,
                double gain) {
  for (int note : notes) {
    mix(out, chime(midiHz(note), len), at, gain);
    at += step;
  }
}

// ---------------------------------------------------------------------------------------------
// Instruments of the lounge and the voices the disk tunes are played on
// ---------------------------------------------------------------------------------------------

// Plucked string (Karplus-Strong): a burst of seeded noise circulating in a delay line one period
// long, averaged each pass, so the high partials die first as on a real string.
Clip pluck(double hz, double len, uint32_t seed, double damping = 0.996) {
  Noise noise(seed);
  size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / hz)));
  std::vector<double> line(period);
  for (double& v : line) v = noise.next();
  Clip out = silence(len);
  size_t at = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    size_t next = (at + 1) % period;
    double v = line[at];
    line[at] = damping * 0.5 * (line[at] + line[next]);
    out[i] = v;
    at = next;
  }
  fade(out, 0.001, 0.02);
  return lowpassed(out, 3500);
}

// Marimba bar: a warm fundamental with the tuned fourth partial of a real bar, soft mallet.
Clip marimba(double hz, double len) {
  return render(len, [=](double t) {
    return std::sin(kTwoPi * hz * t) * perc(t, 0.003, 0.28) +
           0.3 * std::sin(kTwoPi * 4.0 * hz * t) * perc(t, 0.002, 0.06);
  });
}

// Brassy tone: harmonics whose brightness follows the loudness, with a slight scoop up into the
// note, as lips find the pitch.
Clip brass(double hz, double len) {
  Osc osc;
  Biquad tone;
  return render(len, [&](double t) {
    double env = adsr(t, len * 0.75, 0.03, 0.15, 0.75, 0.06);
    double f = hz * glide(0.96, 1.0, t / 0.05) * (1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t));
    tone.set(Filter::kLowpass, 500 + 2600 * env, 0.9);
    return tone.process(osc.harmonics(f, 12)) * env;
  });
}

// Felt piano: a few slightly stretched partials, each decaying faster than the one below, with
// a short hammer knock.
Clip pianoNote(double hz, double len) {
  Clip out = render(len, [=](double t) {
    double sum = 0.0;
    for (int k = 1; k <= 5; ++k) {
      double f = hz * k * (1.0 + 0.0004 * k * k);
      sum += std::sin(kTwoPi * f * t) * perc(t, 0.002, 0.9 / k) / k;
    }
    return sum;
  });
  mix(out, woodKnock(hz * 2.0, 0.04, static_cast<uint32_t>(hz)), 0.0, 0.08);
  return out;
}

// Round drum skin: a low tone dropping a little in pitch as the head relaxes, and a thud of noise.
Clip drumHit(double hz, double len, uint32_t seed) {
  Clip out = silence(len);
  mix(out, thump(hz * 1.6, hz, len), 0.0, 1.0);
  mix(out,
      filteredNoise(len * 0.5, seed, Filter::kLowpass, 0.8, fixed(900),
                    [](double t) { return perc(t, 0.001, 0.03); }),
      0.0, 0.45);
  return out;
}

// Tambourine jingles: bright band of noise with the jingles' shimmer, and a soft hand slap.
Clip jingles(double len, uint32_t seed) {
  Clip out = filteredNoise(len, seed, Filter::kHighpass, 0.7, fixed(5000), [=](double t) {
    return perc(t, 0.002, len * 0.3) * (0.7 + 0.3 * std::sin(kTwoPi * 42 * t));
  });
  mix(out,
      filteredNoise(0.06, seed + 1, Filter::kBandpass, 1.0, fixed(700),
                    [](double t) { return perc(t, 0.001, 0.015); }),
      0.0, 0.5);
  return out;
}

// A tune: (midi note, start beat, length in beats) played by `voice`, looping seamlessly.
struct TuneNote {
  int midi;
  double beat;
  double beats;
};

template <class Voice>
void playTune(Clip& out, std::initializer_list<TuneNote> notes, double beatSeconds, double gain,
              Voice voice) {
  for (const TuneNote& n : notes)
    mix(out, voice(midiHz(n.midi), n.beats * beatSeconds), n.beat * beatSeconds, gain, true);
}

// ---------------------------------------------------------------------------------------------
// Clips
// ---------------------------------------------------------------------------------------------

Clip makeTap() {
  // A quick downward sweep reads as a soft pop; the fast decay makes it a tick.
  Osc osc;
  Clip out = render(
      0.15, [&](double t) { return osc.sine(glide(1100, 480, t / 0.04)) * perc(t, 0.001, 0.025); });
  mix(out, tick(2400, 1), 0.0, 0.15);
  return out;
}

// A wooden "tok" plus a low plop, so it feels like landing on a table. Variants differ in pitch.
Clip makePlace(double hz, uint32_t seed) {
  Clip out = silence(0.3);
  mix(out, woodKnock(hz, 0.25, seed), 0.0, 0.8);
  mix(out, thump(hz * 0.45, hz * 0.22, 0.14), 0.0, 0.5);
  return out;
}

Clip makePop() {
  // Three rising bubbles, each smaller and higher: bubbly rather than a single pop.
  Clip out = silence(0.25);
  mix(out, bubble(380, 1200, 0.09), 0.0, 1.0);
  mix(out, bubble(520, 1500, 0.07), 0.07, 0.55);
  mix(out, bubble(700, 1900, 0.05), 0.12, 0.3);
  return out;
}

Clip makeWhoosh() {
  // Band-passed noise sweeping up then down while it swells: air rushing past.
  constexpr double kLen = 0.6;
  auto env = [](double t) { return std::pow(swell(t / kLen, 0.55), 1.5); };
  Clip out = filteredNoise(
      kLen, 11, Filter::kBandpass, 1.2, [](double t) { return 350 + 1500 * swell(t / kLen, 0.55); },
      env);
  mix(out,
      filteredNoise(
          kLen, 12, Filter::kBandpass, 2.0,
          [](double t) { return 500 + 2200 * swell(t / kLen, 0.55); }, env),
      0.0, 0.4);
  return lowpassed(out, 3000);
}

Clip makeTrash() {
  // The "fff" of air pushed out of the basket, then the soft "ump" of the item landing.
  Clip out = silence(0.5);
  mix(out,
      filteredNoise(
          0.3, 21, Filter::kLowpass, 0.7, [](double t) { return glide(2000, 250, t / 0.25); },
          [](double t) { return perc(t, 0.01, 0.07); }),
      0.0, 0.6);
  mix(out, thump(150, 55, 0.4), 0.03, 1.0);
  return out;
}

Clip makeButtonClick() {
  // Two short damped tones: a light "tk" with a little body under it.
  Clip out = render(0.08, [](double t) {
    return 0.6 * std::sin(kTwoPi * 1300 * t) * perc(t, 0.0005, 0.005) +
           0.8 * std::sin(kTwoPi * 650 * t) * perc(t, 0.001, 0.012);
  });
  mix(out, tick(2600, 31), 0.0, 0.3);
  return out;
}

Clip makeLampHum() {
  // Warm mains-like hum. Every component (110 Hz harmonics, a 110.5 Hz partner that beats gently,
  // a 0.5 Hz swell) fits a whole number of cycles into 2 s, so the loop point is invisible.
  // No fades and no filters (filter state would differ at the loop point).
  constexpr double kHarmonics[] = {1.0, 0.5, 0.22, 0.1};
  Clip out = silence(2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeAt(i);
    double sum = 0.4 * std::sin(kTwoPi * 110.5 * t);
    for (int k = 0; k < 4; ++k) sum += kHarmonics[k] * std::sin(kTwoPi * 110.0 * (k + 1) * t);
    out[i] = sum * (1.0 + 0.08 * std::sin(kTwoPi * 0.5 * t));
  }
  return out;
}

Clip makeLampSwitch() {
  // A switch is two clicks: the toggle snapping over, then a lighter settle.
  Clip out = silence(0.16);
  mix(out, tick(2200, 41), 0.0, 1.0);
  mix(out, woodKnock(900, 0.05, 42), 0.0, 0.5);
  mix(out, tick(3000, 43), 0.045, 0.45);
  return out;
}

Clip makeNightlightChime() {
  // Rising C major arpeggio on soft bells, the top note echoed quietly: twinkle-twinkle feel.
  Clip out = silence(1.5);
  constexpr int kNotes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) mix(out, bell(midiHz(kNotes[i]), 1.0, 3.5, 1.0), i * 0.12, 0.5);
  mix(out, bell(midiHz(91), 0.9, 3.5, 0.6), 0.6, 0.2);
  return lowpassed(out, 6000);
}

Clip makeNightlightLoop() {
  // While the night light is on: the chime's notes, slow and soft, one every 0.75 s over 6 s,
  // ringing on across the loop point.
  Clip out = silence(6.0);
  constexpr int kNotes[] = {84, 91, 88, 96, 91, 88, 84, 79};
  for (int i = 0; i < 8; ++i) mix(out, bell(midiHz(kNotes[i]), 1.6, 2.5, 1.0), i * 0.75, 0.4, true);
  return out;
}

// --- Sound beds of the places: each its own, gentle, never silent for long ------------------

// A small bird's phrase: `notes` quick whistles, each a sweep between two pitches, far off.
Clip birdPhrase(double hz, int notes, uint32_t seed) {
  Noise pick(seed);
  Clip out = silence(0.15 * notes + 0.2);
  for (int i = 0; i < notes; ++i) {
    const double from = hz * (0.9 + 0.3 * pick.unit()), to = hz * (1.15 + 0.35 * pick.unit());
    const double len = 0.07 + 0.05 * pick.unit();
    const bool up = pick.unit() < 0.6;
    Osc osc;
    mix(out,
        render(len,
               [&](double t) {
                 const double u = t / len;
                 return osc.sine(up ? glide(from, to, u) : glide(to, from, u)) * swell(u, 0.3);
               }),
        i * (0.1 + 0.04 * pick.unit()), 1.0 - 0.15 * i);
  }
  return out;
}

// Quiet room air below 250 Hz: felt rather than heard, with nothing of the hiss of noise.
Clip roomTone(double len, uint32_t seed) {
  return filteredNoise(len, seed, Filter::kLowpass, 0.5, fixed(220), [](double) { return 1.0; });
}

// Mixes `layer` into a loop of `len` seconds with its end wrapped onto the start.
Clip looped(double len, const std::vector<std::pair<Clip, double>>& layers) {
  Clip out = silence(len);
  for (const auto& [layer, gain] : layers) mix(out, layer, 0.0, gain, true);
  return out;
}

Clip makeBedroomAmbience() {
  // The bedroom's quiet: warm room air, birds far off outside the window now and then, and
  // the mobile over the bed turning, its little bells touching every few seconds.
  constexpr double kLen = 12.0;
  Clip out = looped(kLen, {{roomTone(kLen, 71), 0.35}});
  const double birds[][3] = {{0.6, 2900, 3}, {4.1, 3300, 2}, {7.4, 2700, 4}, {10.2, 3100, 2}};
  for (int i = 0; i < 4; ++i)
    mix(out, birdPhrase(birds[i][1], static_cast<int>(birds[i][2]), 710 + i), birds[i][0], 0.09,
        true);
  constexpr int kBells[] = {91, 88, 96, 93, 88, 91};
  for (int i = 0; i < 6; ++i) mix(out, tine(midiHz(kBells[i]), 1.4), 1.3 + i * 1.9, 0.07, true);
  return out;
}

Clip makeKitchenAmbience() {
  // The kitchen: the fridge's low, steady hum, and birds singing at the open window.
  constexpr double kLen = 12.0;
  Osc a, b, c;
  Clip hum = render(kLen + 1.0, [&](double t) {
    const double wobble = 1.0 + 0.15 * std::sin(kTwoPi * t / 6.0);  // 2 cycles a loop
    return (0.6 * a.sine(100) + 0.3 * b.sine(200) + 0.1 * c.sine(300)) * wobble;
  });
  hum.resize(static_cast<size_t>(samplesFor(kLen)));  // 100 Hz: whole cycles, a clean seam
  Clip out = looped(kLen, {{hum, 0.22}, {roomTone(kLen, 73), 0.3}});
  const double birds[][3] = {{0.3, 3400, 3}, {1.9, 2800, 2}, {3.2, 3600, 4}, {5.0, 3000, 3},
                             {6.6, 3800, 2}, {8.1, 2900, 4}, {9.7, 3300, 3}, {11.0, 3500, 2}};
  for (int i = 0; i < 8; ++i)
    mix(out, birdPhrase(birds[i][1], static_cast<int>(birds[i][2]), 730 + i), birds[i][0], 0.16,
        true);
  return out;
}

Clip makeTerminalAmbience() {
  // The airport hall: a murmur of people talking far off (voices are noise in the band of
  // speech, rising and falling like syllables), and now and then the announcement chime,
  // three soft notes going down.
  constexpr double kLen = 12.0;
  Clip out = looped(kLen, {{roomTone(kLen, 75), 0.3}});
  for (int v = 0; v < 6; ++v) {
    Noise syllables(750 + v);
    const double centre = 350 + 120 * v, rate = 3.0 + 0.5 * v;
    // A voice talks for a few seconds, pauses, talks again; the voices overlap.
    Clip voice = filteredNoise(
        kLen, 760 + v, Filter::kBandpass, 1.6,
        [centre](double t) { return centre * (1.0 + 0.15 * std::sin(kTwoPi * 0.7 * t)); },
        [&syllables, rate, v](double t) {
          const double talk = 0.5 + 0.5 * std::sin(kTwoPi * (t / kLen * 2 + v / 6.0));
          const double syllable = 0.5 + 0.5 * std::sin(kTwoPi * rate * t + 3 * std::sin(t));
          return talk * (0.4 + 0.6 * syllable);
        });
    mix(out, voice, 0.0, 0.22, true);
  }
  for (double at : {1.0, 7.0}) playChimes(out, {79, 76, 72}, at, 0.55, 1.6, 0.16);
  return out;
}

// Tick and tock differ in pitch, like the two pallets of a clock escapement.
void addTickTock(Clip& out, double at, bool tock, uint32_t seed, double gain) {
  mix(out, tick(tock ? 1900 : 2600, seed), at, gain);
  mix(out, woodKnock(tock ? 750 : 1000, 0.08, seed + 1), at, 0.5 * gain);
}

Clip makeClockTick() {
  Clip out = silence(0.5);
  addTickTock(out, 0.01, false, 51, 1.0);
  addTickTock(out, 0.26, true, 53, 0.85);
  return out;
}

Clip makeClockFast() {
  // Hurried ticking, then a cuckoo's falling third whose second note ends on a spring "boing".
  Clip out = silence(1.5);
  for (int i = 0; i < 11; ++i) addTickTock(out, 0.01 + i * 0.075, i % 2 == 1, 60 + 2 * i, 0.7);
  mix(out, softNote(784, 0.16), 0.86, 0.8);
  mix(out, boing(659, 0.5, 9, 0.06), 1.0, 0.8);
  return out;
}

Clip makeBounce() {
  // A soft landing thump, then the boing of the character's springy legs.
  Clip out = silence(0.6);
  mix(out, thump(130, 60, 0.15), 0.0, 0.7);
  mix(out, boing(240, 0.55, 15, 0.25), 0.015, 1.0);
  return out;
}

Clip makeGiggle() {
  // "Hee-hee-hee": chirps alternating strong/weak, climbing and speeding up, the last one drawn
  // out.
  Clip out = silence(1.0);
  double at = 0.0;
  for (int i = 0; i < 7; ++i) {
    double len = i == 6 ? 0.22 : 0.085;
    mix(out, chirp(620 * std::pow(1.06, i), len), at, i % 2 == 1 ? 0.8 : 1.0);
    at += 0.125 - 0.006 * i;
  }
  return out;
}

Clip makeJackInBox() {
  // Wind-up tune on music-box tines over crank clicks; it climbs like the rising tension, then the
  // lid pops and the spring boings.
  Clip out = silence(2.0);
  constexpr int kTune[] = {72, 76, 74, 77, 76, 79};
  for (int i = 0; i < 6; ++i) mix(out, tine(midiHz(kTune[i]), 1.0), i * 0.18, 0.6);
  for (int c = 0; c < 13; ++c) mix(out, tick(3200, 100 + c), c * 0.09, 0.18);
  mix(out, bubble(300, 900, 0.08), 1.15, 0.6);
  mix(out, boing(330, 0.8, 11, 0.35), 1.18, 1.0);
  return out;
}

Clip makeDispenser() {
  // Ratchet crank: clicks with slight (seeded) timing jitter and alternating pawl pitch, then a
  // treat plops out.
  Clip out = silence(1.0);
  Noise jitter(7);
  for (int i = 0; i < 14; ++i) {
    double at = 0.02 + i * 0.04 + 0.006 * jitter.next();
    mix(out, tick(i % 2 == 1 ? 1700 : 2100, 120 + i), at, 0.6);
    mix(out, woodKnock(520, 0.04, 140 + i), at, 0.3);
  }
  mix(out, thump(320, 110, 0.22), 0.68, 1.0);
  mix(out, woodKnock(300, 0.12, 160), 0.68, 0.35);
  return out;
}

Clip makeCurtain() {
  // Fabric swish: a soft noise band sweeping up and back, with slow random flutter for the folds.
  constexpr double kLen = 0.7;
  Noise flutterSource(201);
  OnePole flutter(18);
  Clip out = filteredNoise(
      kLen, 202, Filter::kBandpass, 0.9, [](double t) { return 900 + 1600 * swell(t / kLen, 0.4); },
      [&](double t) {
        double folds = std::max(0.0, 0.75 + 8.0 * flutter.process(flutterSource.next()));
        return swell(t / kLen, 0.35) * folds;
      });
  return lowpassed(out, 3000);
}

// Wood sliding on wood: rough friction noise plus a faint stick-slip creak.
Clip woodSlide(double len, double rate0, double rate1, double noiseHz, uint32_t seed) {
  Clip out = filteredNoise(len, seed, Filter::kBandpass, 0.8, fixed(noiseHz),
                           [=](double t) { return swell(t / len, 0.4); });
  mix(out, creak(len, rate0, rate1, seed + 1, 1400), 0.0, 0.5);
  return lowpassed(out, 3000);
}

Clip makeDrawerOpen() {
  // Slides out, then a soft knock as it reaches its stop.
  Clip out = silence(0.7);
  mix(out, woodSlide(0.55, 55, 80, 700, 301), 0.0, 0.6);
  mix(out, woodKnock(200, 0.15, 303), 0.55, 0.5);
  return out;
}

Clip makeDrawerClose() {
  // A quicker slide in, then a firmer knock and thud as it shuts.
  Clip out = silence(0.55);
  mix(out, woodSlide(0.3, 80, 60, 800, 311), 0.0, 0.5);
  mix(out, woodKnock(170, 0.22, 313), 0.3, 1.0);
  mix(out, thump(110, 60, 0.18), 0.3, 0.6);
  return out;
}

Clip makeWardrobeOpen() {
  // A latch click, then a slow hinge creak whose slip rate rises as the door swings faster.
  Clip out = silence(0.95);
  mix(out, tick(1500, 401), 0.0, 0.5);
  mix(out, woodKnock(600, 0.05, 402), 0.0, 0.3);
  mix(out, creak(0.85, 28, 75, 403, 520), 0.06, 0.8);
  return out;
}

Clip makeWardrobeClose() {
  // A short creak slowing down, then the door's deep knock and thud.
  Clip out = silence(0.6);
  mix(out, creak(0.28, 70, 35, 411, 480), 0.0, 0.6);
  mix(out, woodKnock(140, 0.3, 412), 0.28, 1.0);
  mix(out, thump(95, 55, 0.25), 0.28, 0.8);
  return out;
}

Clip makeCheer1() {
  // Straight up the C major chord, with a high sparkle at the top.
  Clip out = silence(1.0);
  playChimes(out, {72, 76, 79, 84}, 0.0, 0.09, 0.7, 0.45);
  mix(out, bell(midiHz(96), 0.5, 3.5, 0.6), 0.36, 0.2);
  return out;
}

Clip makeCheer2() {
  // A quick run up from G, landing on a full C major chord.
  Clip out = silence(1.05);
  playChimes(out, {67, 72, 76, 79}, 0.0, 0.07, 0.5, 0.45);
  playChimes(out, {84, 88, 91}, 0.32, 0.0, 0.7, 0.3);
  return out;
}

Clip makeCheer3() {
  // Up, a little hop back, up again to the top C, then a ringing chord.
  Clip out = silence(1.1);
  playChimes(out, {72, 76, 79, 76, 79, 84}, 0.0, 0.08, 0.55, 0.4);
  playChimes(out, {76, 79, 84}, 0.48, 0.0, 0.6, 0.28);
  return out;
}

Clip makeBalloon() {
  // Rubber squeak: a buzzy tone whose pitch rises as the rubber stretches, with jittery pitch and a
  // stick-slip roughness, heard through a rubbery formant band.
  Noise jitterSource(501);
  OnePole jitter(30);
  Osc osc;
  Biquad formant;
  formant.set(Filter::kBandpass, 1300, 1.5);
  Clip out = render(0.7, [&](double t) {
    double f = glide(380, 820, t / 0.7) * (1.0 + jitter.process(jitterSource.next()));
    double rough = 0.8 + 0.2 * std::sin(kTwoPi * 45 * t);
    return formant.process(osc.harmonics(f, 8)) * rough * adsr(t, 0.55, 0.03, 0.1, 0.8, 0.05);
  });
  return lowpassed(out, 3000);
}

Clip makeYoyo() {
  // Down the string and back: the pitch falls then rises, with a whirring flutter and a "zip" of
  // noise riding on it.
  constexpr double kLen = 0.6;
  auto pitch = [](double t) {
    double u = t / kLen;
    return u < 0.45 ? glide(1100, 260, u / 0.45) : glide(260, 1300, (u - 0.45) / 0.55);
  };
  Osc tri, sine;
  Clip out = render(kLen, [&](double t) {
    double f = pitch(t);
    double whirr = 0.75 + 0.25 * std::sin(kTwoPi * 38 * t);
    return (0.6 * tri.triangle(f) + 0.4 * sine.sine(f)) * whirr * std::sqrt(swell(t / kLen, 0.5));
  });
  mix(out,
      filteredNoise(
          kLen, 551, Filter::kBandpass, 4.0, [&](double t) { return 2.0 * pitch(t); },
          [](double t) { return swell(t / kLen, 0.5); }),
      0.0, 0.3);
  return out;
}

Clip makeSpinner() {
  // Wind-chime ripple: pentatonic notes (so no two ever clash) picked by a seeded generator, never
  // the same twice in a row, fading as the spinner slows.
  constexpr int kPentatonic[] = {84, 86, 88, 91, 93};
  Clip out = silence(1.4);
  Noise pick(601);
  int last = -1;
  for (int i = 0; i < 8; ++i) {
    int idx;
    do {
      idx = static_cast<int>(pick.unit() * 5);
    } while (idx == last);
    last = idx;
    mix(out, bell(midiHz(kPentatonic[idx]), 0.6, 3.5, 0.7), i * 0.1, 0.5 * (1.0 - i * 0.06));
  }
  return out;
}

Clip makePaper() {
  // Page flip: a quick airy swish with a few crackles of paper, then a soft flap as the page lands.
  constexpr double kSwish = 0.3;
  Clip out = silence(0.45);
  mix(out,
      filteredNoise(
          kSwish, 701, Filter::kBandpass, 0.9,
          [](double t) { return glide(3200, 1600, t / kSwish); },
          [](double t) { return swell(t / kSwish, 0.3); }),
      0.0, 0.6);
  Noise crackleSource(702);
  Biquad crackleBand;
  crackleBand.set(Filter::kBandpass, 3500, 2.0);
  Clip crackle = render(kSwish, [&](double t) {
    double impulse = crackleSource.unit() > 0.985 ? crackleSource.next() : 0.0;
    return crackleBand.process(impulse) * swell(t / kSwish, 0.3);
  });
  mix(out, normalised(crackle, 1.0), 0.0, 0.3);
  mix(out,
      filteredNoise(0.1, 703, Filter::kLowpass, 0.7, fixed(900),
                    [](double t) { return perc(t, 0.002, 0.025); }),
      0.28, 0.7);
  return lowpassed(out, 4500);
}

Clip makeSplash() {
  // A bright burst whose brightness drains away, a lower body of water, then a few droplets (tiny
  // rising bubbles) falling back at seeded times.
  Clip out = silence(0.75);
  mix(out,
      filteredNoise(
          0.4, 801, Filter::kLowpass, 0.8, [](double t) { return glide(5000, 500, t / 0.3); },
          [](double t) { return perc(t, 0.004, 0.09); }),
      0.0, 0.7);
  mix(out,
      filteredNoise(0.3, 802, Filter::kBandpass, 1.2, fixed(450),
                    [](double t) { return perc(t, 0.006, 0.08); }),
      0.0, 0.5);
  Noise drops(803);
  for (int i = 0; i < 8; ++i) {
    double at = 0.06 + drops.unit() * 0.5;
    double hz = 700 + drops.unit() * 1100;
    mix(out, bubble(hz, hz * 2.2, 0.045), at, 0.35 * (1.0 - at));
  }
  return lowpassed(out, 4500);
}

// --- the lounge: record disks, cassette, instruments, the hidden game --------------------------

Clip makeTuneSunny() {
  // Disk 1, "sunny day": a bouncy marimba tune in G major over a plucked bass, 4 bars of 4/4 at
  // 120 bpm, 8 s in all.
  constexpr double kBeat = 0.5;
  Clip out = silence(8.0);
  playTune(out,
           {{67, 0, 1},
            {71, 1, 1},
            {74, 2, 1},
            {71, 3, 1},  // G
            {72, 4, 1},
            {76, 5, 1},
            {74, 6, 1.5},
            {72, 7.5, 0.5},  // C
            {71, 8, 1},
            {74, 9, 1},
            {79, 10, 1},
            {78, 11, 1},  // G  D
            {76, 12, 1},
            {74, 13, 1},
            {71, 14, 2}},  // C  G
           kBeat, 0.5, [](double hz, double len) { return marimba(hz, std::max(len, 0.8)); });
  constexpr int kBass[] = {43, 48, 43, 48};
  for (int bar = 0; bar < 4; ++bar)
    for (int b = 0; b < 4; b += 2) {
      int note = kBass[bar] + (b == 2 ? 7 : 0);
      mix(out, pluck(midiHz(note), 0.9, 1100 + bar * 4 + b), bar * 2.0 + b * kBeat, 0.35, true);
    }
  for (int beat = 1; beat < 16; beat += 2)
    mix(out, tick(3200, 1200 + beat), beat * kBeat, 0.12, true);
  return out;
}

Clip makeTuneWaltz() {
  // Disk 2, "teddy waltz": a music-box waltz in F major, 3/4 at one bar per 1.2 s, 8 bars.
  constexpr double kBeat = 0.4;
  Clip out = silence(9.6);
  playTune(out,
           {{72, 0, 2},
            {77, 2, 1},
            {81, 3, 3},
            {79, 6, 1},
            {77, 7, 1},
            {76, 8, 1},
            {74, 9, 3},
            {79, 12, 2},
            {77, 14, 1},
            {76, 15, 1},
            {74, 16, 1},
            {72, 17, 1},
            {70, 18, 1},
            {72, 19, 1},
            {74, 20, 1},
            {77, 21, 3}},
           kBeat, 0.5, [](double hz, double len) { return chime(hz, std::max(len, 1.0)); });
  constexpr int kRoots[] = {41, 41, 46, 48, 46, 41, 48, 41};
  for (int bar = 0; bar < 8; ++bar) {
    mix(out, softNote(midiHz(kRoots[bar]), 1.0), bar * 1.2, 0.35, true);
    mix(out, softNote(midiHz(kRoots[bar] + 16), 0.35), bar * 1.2 + kBeat, 0.15, true);
    mix(out, softNote(midiHz(kRoots[bar] + 19), 0.35), bar * 1.2 + 2 * kBeat, 0.15, true);
  }
  return out;
}

Clip makeTuneMarch() {
  // Disk 3, "toy parade": a brassy march in C major with a drum, 2/4 at 120 bpm, 8 bars.
  constexpr double kBeat = 0.5;
  Clip out = silence(8.0);
  playTune(out, {{67, 0, 0.5}, {72, 0.5, 0.5}, {72, 1, 0.5},   {72, 1.5, 0.5},  {76, 2, 1},
                 {72, 3, 1},   {74, 4, 0.5},   {76, 4.5, 0.5}, {77, 5, 0.5},    {74, 5.5, 0.5},
                 {79, 6, 2},   {79, 8, 0.5},   {77, 8.5, 0.5}, {76, 9, 0.5},    {74, 9.5, 0.5},
                 {72, 10, 1},  {76, 11, 1},    {74, 12, 0.5},  {71, 12.5, 0.5}, {67, 13, 1},
                 {72, 14, 2}},
           kBeat, 0.4, [](double hz, double len) { return brass(hz, len * 0.95); });
  for (int beat = 0; beat < 16; ++beat) {
    mix(out, drumHit(beat % 2 == 0 ? 70 : 95, 0.3, 1300 + beat), beat * kBeat, 0.35, true);
    int root = (beat / 4) % 2 == 0 ? 48 : 43;
    mix(out, pluck(midiHz(root + (beat % 2 ? 7 : 0)), 0.45, 1350 + beat), beat * kBeat, 0.25, true);
  }
  return out;
}

Clip makeTuneCassette() {
  // The cassette's song, unlocked by the hidden game: a sing-along of piano and plucked bass in
  // D major, swinging a little, 4 bars of 4/4 at 100 bpm.
  constexpr double kBeat = 0.6;
  Clip out = silence(9.6);
  playTune(out,
           {{74, 0, 1},
            {78, 1, 0.66},
            {81, 1.66, 0.34},
            {83, 2, 1},
            {81, 3, 1},
            {79, 4, 1},
            {78, 5, 0.66},
            {76, 5.66, 0.34},
            {74, 6, 2},
            {76, 8, 1},
            {78, 9, 0.66},
            {79, 9.66, 0.34},
            {81, 10, 1},
            {86, 11, 1},
            {83, 12, 1},
            {81, 13, 0.66},
            {78, 13.66, 0.34},
            {74, 14, 2}},
           kBeat, 0.45, [](double hz, double len) { return pianoNote(hz, std::max(len, 1.2)); });
  constexpr int kRoots[] = {50, 55, 50, 45};
  for (int bar = 0; bar < 4; ++bar)
    for (int b = 0; b < 4; ++b) {
      int note = kRoots[bar] + (b % 2 ? 7 : 0);
      mix(out, pluck(midiHz(note), 0.6, 1400 + bar * 4 + b), (bar * 4 + b) * kBeat, 0.3, true);
    }
  return out;
}

Clip makeDrum() {
  // Boom-ba-boom on a toy drum.
  Clip out = silence(0.9);
  mix(out, drumHit(80, 0.45, 1501), 0.0, 1.0);
  mix(out, drumHit(110, 0.3, 1502), 0.2, 0.6);
  mix(out, drumHit(80, 0.45, 1503), 0.38, 0.9);
  return out;
}

Clip makeXylophone() {
  // A run up the C major scale and a last high note.
  Clip out = silence(1.2);
  constexpr int kNotes[] = {72, 74, 76, 77, 79, 84};
  for (int i = 0; i < 6; ++i)
    mix(out, woodKnock(midiHz(kNotes[i]), 0.5, 1600 + i), i * 0.1, i == 5 ? 0.8 : 0.6);
  return out;
}

Clip makeGuitar() {
  // A strummed G major chord, low string to high, 15 ms apart.
  Clip out = silence(1.6);
  constexpr int kStrings[] = {43, 47, 50, 55, 59, 67};
  for (int i = 0; i < 6; ++i)
    mix(out, pluck(midiHz(kStrings[i]), 1.5, 1700 + i, 0.997), i * 0.015, 0.35);
  return out;
}

Clip makeTrumpet() {
  // "Ta-ta-taa!": two short notes and a long one up the chord.
  Clip out = silence(1.2);
  mix(out, brass(midiHz(67), 0.16), 0.0, 0.7);
  mix(out, brass(midiHz(72), 0.16), 0.2, 0.7);
  mix(out, brass(midiHz(76), 0.7), 0.4, 0.8);
  return out;
}

Clip makeTambourine() {
  // Shake-shake-hit.
  Clip out = silence(0.8);
  mix(out, jingles(0.25, 1801), 0.0, 0.6);
  mix(out, jingles(0.25, 1803), 0.15, 0.6);
  mix(out, jingles(0.45, 1805), 0.32, 1.0);
  return out;
}

Clip makePiano() {
  // A little rising phrase ending on a soft chord.
  Clip out = silence(1.6);
  constexpr int kNotes[] = {60, 64, 67};
  for (int i = 0; i < 3; ++i) mix(out, pianoNote(midiHz(kNotes[i]), 1.3), i * 0.16, 0.5);
  for (int note : {72, 76, 79}) mix(out, pianoNote(midiHz(note), 1.1), 0.5, 0.3);
  return out;
}

Clip makeNumberDing() {
  // A number found: a bright two-note "ding-ding" rising a fifth.
  Clip out = silence(0.8);
  mix(out, bell(midiHz(84), 0.6, 3.5, 0.9), 0.0, 0.5);
  mix(out, bell(midiHz(91), 0.7, 3.5, 0.9), 0.12, 0.6);
  return out;
}

Clip makeCassetteUnlock() {
  // The hidden game won: a sparkling glissando up two octaves landing on a ringing chord.
  Clip out = silence(2.0);
  for (int i = 0; i < 12; ++i) {
    constexpr int kScale[] = {0, 2, 4, 7, 9};
    int note = 72 + 12 * (i / 5) + kScale[i % 5];
    mix(out, bell(midiHz(note), 0.5, 3.5, 0.8), i * 0.04, 0.3);
  }
  playChimes(out, {84, 88, 91, 96}, 0.55, 0.0, 1.3, 0.3);
  return lowpassed(out, 7000);
}

// --- the kitchen -------------------------------------------------------------------------------

Clip makeSizzle() {
  // A pan frying: a bed of bright noise with seeded crackles popping out of it. Everything is
  // stationary noise, so the loop point cannot be heard; the crackles wrap at the end.
  Clip out = silence(2.0);
  Noise bed(1901);
  Biquad band;
  band.set(Filter::kBandpass, 4200, 0.6);
  for (double& v : out) v = 0.35 * band.process(bed.next());
  Noise pops(1902);
  for (int i = 0; i < 40; ++i) {
    double at = pops.unit() * 2.0;
    mix(out,
        filteredNoise(0.03, 1910 + i, Filter::kHighpass, 0.8, fixed(2500),
                      [](double t) { return perc(t, 0.0005, 0.006); }),
        at, 0.4 + 0.4 * pops.unit(), true);
  }
  return out;
}

Clip makeCoffee() {
  // The coffee machine: a pump hums, coffee gurgles into the cup, then a little "ding".
  Clip out = silence(1.8);
  Osc pump;
  mix(out, render(1.2, [&](double t) { return 0.3 * pump.harmonics(95, 6) * swell(t / 1.2, 0.2); }),
      0.0, 0.6);
  Noise when(2001);
  for (int i = 0; i < 10; ++i) {
    double hz = 300 + when.unit() * 400;
    mix(out, bubble(hz, hz * 1.8, 0.06), 0.2 + i * 0.09 + when.unit() * 0.04, 0.4);
  }
  mix(out, bell(midiHz(88), 0.6, 3.5, 0.8), 1.2, 0.35);
  return out;
}

Clip makeWaterRun() {
  // Water running from the tap into the sink: low and high bands of noise, slowly wandering in
  // level; all of it wraps, so it loops without a seam.
  Clip out = silence(2.0);
  Noise n(2101);
  Biquad low, high;
  low.set(Filter::kBandpass, 600, 0.8);
  high.set(Filter::kBandpass, 2500, 1.0);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeAt(i);
    double wander = 1.0 + 0.15 * std::sin(kTwoPi * 1.5 * t) + 0.1 * std::sin(kTwoPi * 3.5 * t);
    double x = n.next();
    out[i] = (0.6 * low.process(x) + 0.4 * high.process(x)) * wander;
  }
  return out;
}

Clip makeTvShow() {
  // The television's cartoon: a perky xylophone loop over a bass, 4 s.
  constexpr double kBeat = 0.25;
  Clip out = silence(4.0);
  playTune(out,
           {{79, 0, 1},
            {76, 1, 1},
            {79, 2, 1},
            {84, 3, 1},
            {83, 4, 2},
            {79, 6, 2},
            {77, 8, 1},
            {74, 9, 1},
            {77, 10, 1},
            {81, 11, 1},
            {79, 12, 4}},
           kBeat, 0.35, [](double hz, double len) { return woodKnock(hz, 0.4, 2200); });
  for (int beat = 0; beat < 16; beat += 2)
    mix(out, pluck(midiHz(beat < 8 ? 48 : 43), 0.5, 2210 + beat), beat * kBeat, 0.3, true);
  return out;
}

// --- the terminal ------------------------------------------------------------------------------

Clip makeBeltLoop() {
  // The baggage belt: a soft motor hum with the rollers ticking by, 2 s; every part fits whole
  // cycles into the loop.
  Clip out = silence(2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeAt(i);
    out[i] = 0.4 * std::sin(kTwoPi * 60 * t) + 0.2 * std::sin(kTwoPi * 120 * t) +
             0.08 * std::sin(kTwoPi * 181 * t);
  }
  for (int k = 0; k < 8; ++k) mix(out, tick(900, 2300 + k), k * 0.25, 0.25, true);
  return out;
}

Clip makeXrayBeep() {
  // Bag cleared: a friendly high "bip-bip".
  Clip out = silence(0.5);
  for (int k = 0; k < 2; ++k)
    mix(out,
        render(0.12,
               [](double t) {
                 return std::sin(kTwoPi * 1320 * t) * adsr(t, 0.08, 0.005, 0.05, 0.8, 0.02);
               }),
        k * 0.17, 0.6);
  return out;
}

Clip makeAlarm() {
  // Something forbidden in the bag: a silly "wah-wah" rather than a siren, so nobody is scared.
  Clip out = silence(1.2);
  Osc osc;
  Biquad wah;
  mix(out,
      render(1.1,
             [&](double t) {
               double u = std::fmod(t, 0.55) / 0.55;
               double f = glide(420, 300, u);
               wah.set(Filter::kLowpass, 400 + 1800 * swell(u, 0.3), 2.0);
               return wah.process(osc.harmonics(f, 10)) * swell(u, 0.15);
             }),
      0.0, 0.8);
  return out;
}

Clip makeScannerHum() {
  // The body scanner scanning: a gentle rising-and-falling shimmer, 2 s, loop-safe.
  Clip out = silence(2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeAt(i);
    double sweep = 0.5 + 0.5 * std::sin(kTwoPi * 0.5 * t);
    out[i] = 0.3 * std::sin(kTwoPi * 330 * t) + 0.2 * std::sin(kTwoPi * 495 * t) * sweep +
             0.1 * std::sin(kTwoPi * 990 * t) * (1.0 - sweep);
  }
  return out;
}

Clip makeDingDong() {
  // The departure board's announcement chime.
  Clip out = silence(1.6);
  mix(out, chime(midiHz(76), 1.2), 0.0, 0.5);
  mix(out, chime(midiHz(72), 1.3), 0.45, 0.5);
  return out;
}

Clip makeGlassSlide() {
  // The glass door gliding: a smooth airy swish with a soft stop.
  Clip out = silence(1.0);
  mix(out,
      filteredNoise(
          0.9, 2401, Filter::kBandpass, 1.5, [](double t) { return glide(900, 1800, t / 0.9); },
          [](double t) { return swell(t / 0.9, 0.4); }),
      0.0, 0.5);
  mix(out, thump(120, 70, 0.2), 0.85, 0.4);
  return out;
}

Clip makePlaneWhoosh() {
  // A plane taking off outside: a long swelling roar that fades into the distance.
  constexpr double kLen = 2.5;
  return lowpassed(
      filteredNoise(
          kLen, 2501, Filter::kLowpass, 0.8, [](double t) { return glide(400, 1800, t / kLen); },
          [](double t) { return swell(t / kLen, 0.45); }),
      2500);
}

Clip makeBgMusic() {
  // Original 16-bar music-box lullaby in C major, 3/4 at one bar per second. Melody on tines, a
  // soft "oom-pah-pah" of root, fifth and octave below. Everything ringing past the end wraps to
  // the start, so the file loops without a seam.
  struct Note {
    int midi;
    int beats;
  };
  constexpr Note kMelody[] = {
      {76, 1}, {79, 1}, {84, 1},  // C
      {81, 2}, {77, 1},           // F
      {79, 1}, {77, 1}, {74, 1},  // G
      {76, 3},                    // C
      {76, 1}, {81, 1}, {84, 1},  // Am
      {84, 1}, {81, 1}, {77, 1},  // F
      {74, 1}, {79, 1}, {83, 1},  // G
      {79, 3},                    // G
      {79, 1}, {76, 1}, {79, 1},  // C
      {81, 1}, {84, 1}, {81, 1},  // F
      {79, 1}, {76, 1}, {72, 1},  // C
      {74, 2}, {76, 1},           // G
      {77, 1}, {81, 1}, {77, 1},  // F
      {76, 1}, {79, 1}, {76, 1},  // C
      {74, 1}, {71, 1}, {74, 1},  // G
      {72, 3},                    // C
  };
  constexpr int kBassRoots[16] = {48, 41, 43, 48, 45, 41, 43, 43, 48, 41, 48, 43, 41, 48, 43, 48};
  constexpr double kBeat = 1.0 / 3.0;

  Clip out = silence(16.0);
  int beat = 0;
  for (const Note& note : kMelody) {
    mix(out, tine(midiHz(note.midi), 2.5), beat * kBeat, 0.5, true);
    beat += note.beats;
  }
  for (int bar = 0; bar < 16; ++bar) {
    int root = kBassRoots[bar];
    mix(out, softNote(midiHz(root), 1.2), bar * 1.0, 0.4, true);
    mix(out, softNote(midiHz(root + 7), 0.6), bar * 1.0 + kBeat, 0.22, true);
    mix(out, softNote(midiHz(root + 12), 0.6), bar * 1.0 + 2 * kBeat, 0.2, true);
  }
  return out;
}

// --- minigames ---------------------------------------------------------------------------

Clip makeCorrect() {
  // A bright two-note "ding-ding" up a fifth: a letter or a pair found.
  Clip out = silence(0.6);
  mix(out, chime(midiHz(84), 0.45), 0.0, 0.5);
  mix(out, chime(midiHz(91), 0.5), 0.09, 0.5);
  return out;
}

Clip makeWrong() {
  // A soft low "boop-boop" falling a tone: not this one, no alarm in it.
  Clip out = silence(0.5);
  mix(out, softNote(midiHz(60), 0.22), 0.0, 0.6);
  mix(out, softNote(midiHz(57), 0.26), 0.16, 0.6);
  return lowpassed(out, 2500);
}

Clip makeUhOh() {
  // Two falling chirps, the second lower: a gentle "uh-oh" without a voice.
  Clip out = silence(0.7);
  mix(out, thump(520, 440, 0.25), 0.0, 0.6);
  mix(out, thump(400, 300, 0.35), 0.22, 0.6);
  mix(out, chirp(900, 0.18), 0.0, 0.25);
  return lowpassed(out, 3000);
}

Clip makeHelpChirp() {
  // Three quick rising peeps, a little chick calling.
  Clip out = silence(0.9);
  for (int i = 0; i < 3; ++i) mix(out, chirp(1300 + 120 * i, 0.16), 0.06 + i * 0.24, 0.7);
  return out;
}

Clip makeSaved() {
  // The chick lands: a boing, then a happy arpeggio.
  Clip out = silence(1.2);
  mix(out, boing(300, 0.5, 14, 0.08), 0.0, 0.6);
  playChimes(out, {76, 79, 84, 88}, 0.25, 0.08, 0.6, 0.4);
  return out;
}

Clip makeSleepy() {
  // A slow lullaby fall on soft notes with a breathy yawn under it: asleep on the pillow.
  Clip out = silence(2.0);
  constexpr int kNotes[] = {79, 76, 72, 67};
  for (int i = 0; i < 4; ++i) mix(out, softNote(midiHz(kNotes[i]), 0.6), i * 0.35, 0.45);
  mix(out,
      filteredNoise(
          1.2, 901, Filter::kBandpass, 1.5, [](double t) { return glide(900, 400, t / 1.2); },
          [](double t) { return swell(t / 1.2, 0.4); }),
      0.1, 0.12);
  return lowpassed(out, 3000);
}

Clip makeGameOver() {
  // A short, kind descending phrase ending on a calm chord: let's try again.
  Clip out = silence(1.4);
  playChimes(out, {76, 74, 72}, 0.0, 0.18, 0.6, 0.4);
  playChimes(out, {60, 64, 67}, 0.55, 0.0, 0.85, 0.3);
  return lowpassed(out, 4000);
}

Clip makeFanfare() {
  // A little victory tune: up, up, hold, with a ringing chord and sparkle.
  Clip out = silence(1.6);
  playChimes(out, {72, 76, 79}, 0.0, 0.12, 0.5, 0.45);
  playChimes(out, {84}, 0.36, 0.0, 0.9, 0.5);
  playChimes(out, {79, 84}, 0.78, 0.0, 0.8, 0.3);
  playChimes(out, {88, 91, 96}, 0.78, 0.0, 0.8, 0.25);
  return out;
}

Clip makeDartHit() {
  // The dart sinks into the board: a quick whoosh, a dull wooden thunk and a tiny wobble.
  Clip out = silence(0.5);
  mix(out,
      filteredNoise(
          0.12, 911, Filter::kBandpass, 1.5, [](double t) { return glide(1200, 3000, t / 0.12); },
          [](double t) { return swell(t / 0.12, 0.7); }),
      0.0, 0.3);
  mix(out, woodKnock(220, 0.25, 912), 0.1, 0.9);
  mix(out, thump(160, 90, 0.2), 0.1, 0.6);
  mix(out, boing(700, 0.25, 30, 0.04), 0.13, 0.15);
  return lowpassed(out, 4000);
}

Clip makeDartMiss() {
  // The dart flies past: a longer whoosh and a soft plop on the floor.
  Clip out = silence(0.7);
  mix(out,
      filteredNoise(
          0.35, 921, Filter::kBandpass, 1.2, [](double t) { return glide(1500, 600, t / 0.35); },
          [](double t) { return swell(t / 0.35, 0.4); }),
      0.0, 0.5);
  mix(out, thump(240, 120, 0.25), 0.35, 0.6);
  return lowpassed(out, 3500);
}

// The app shell: choosing a place, the drop-down menu, sound switched back on.
Clip makeLevelSelect() {
  // A little ship's horn, two soft toots on a hollow fifth, then a bright chime: off we go.
  Clip out = silence(1.1);
  for (double at : {0.0, 0.26}) {
    Osc a, b;
    const double len = at == 0.0 ? 0.2 : 0.34;
    mix(out,
        render(len,
               [&](double t) {
                 const double env = swell(t / len, 0.2);
                 return env * (0.7 * a.triangle(196) + 0.3 * b.triangle(294));
               }),
        at, 0.7);
  }
  playChimes(out, {79, 84}, 0.62, 0.1, 0.45, 0.45);
  return lowpassed(out, 5000);
}

Clip makeMenuOpen() {
  // One bubble rising: a panel unfolding.
  Clip out = silence(0.18);
  mix(out, bubble(420, 1400, 0.12), 0.0, 1.0);
  return out;
}

Clip makeMenuClose() {
  // The bubble the other way: a panel folding away.
  Clip out = silence(0.18);
  mix(out, bubble(1200, 380, 0.12), 0.0, 0.9);
  return out;
}

Clip makeSoundOn() {
  // A clear bell "ding" with its octave: the sound is back.
  Clip out = silence(0.8);
  mix(out, bell(midiHz(84), 0.7, 3.5, 0.8), 0.0, 0.7);
  mix(out, bell(midiHz(96), 0.5, 3.5, 0.6), 0.05, 0.25);
  return lowpassed(out, 6000);
}

// --- The beach ------------------------------------------------------------------------------

Clip makeSeaAmbience() {
  // The sea: waves breaking and drawing back every 4 s over a low, steady surf, with a gull
  // far off. The surf and the waves wrap round the end, so the loop has no seam.
  constexpr double kLen = 8.0;
  Clip out = silence(kLen);
  mix(out, filteredNoise(kLen, 3101, Filter::kLowpass, 0.7, fixed(500), [](double) { return 0.5; }),
      0.0, 0.5);
  for (int i = 0; i < 2; ++i) {
    Clip wave = filteredNoise(
        3.6, 3102 + i, Filter::kBandpass, 0.6,
        [](double t) { return 700 + 900 * swell(t / 3.6, 0.3); },
        [](double t) { return swell(t / 3.6, 0.3); });
    mix(out, wave, 0.3 + i * 4.0, 1.0, true);
  }
  Clip gull = render(0.45, [](double t) {
    return std::sin(kTwoPi * glide(1500, 1100, t / 0.45) * t) * swell(t / 0.45, 0.2);
  });
  mix(out, gull, 5.2, 0.15);
  mix(out, gull, 5.75, 0.1);
  return out;
}

Clip makeParasol() {
  // The parasol: a fabric flap as the canopy opens or folds, and the click of its catch.
  Clip out = silence(0.7);
  mix(out,
      filteredNoise(
          0.45, 3111, Filter::kBandpass, 1.0, [](double t) { return 700 + 2000 * t; },
          [](double t) { return swell(t / 0.45, 0.6); }),
      0.0, 0.7);
  mix(out, tick(2400, 3112), 0.46, 0.8);
  return lowpassed(out, 4000);
}

Clip makeIceCream() {
  // The ice-cream cart's bell tune: five quick bright notes up and down.
  Clip out = silence(1.3);
  constexpr int kNotes[] = {84, 88, 91, 88, 96};
  for (int i = 0; i < 5; ++i) mix(out, bell(midiHz(kNotes[i]), 0.6, 2.0, 0.9), i * 0.14, 0.45);
  return lowpassed(out, 6000);
}

Clip makeKite() {
  // A kite caught by the wind: a fluttering whirr that rises and falls.
  constexpr double kLen = 0.8;
  Noise flutterSource(3121);
  OnePole flutter(25);
  Clip out = filteredNoise(
      kLen, 3122, Filter::kBandpass, 1.4, [](double t) { return 500 + 500 * swell(t / kLen, 0.5); },
      [&](double t) {
        const double beat = 0.6 + 0.4 * std::sin(kTwoPi * 14 * t);
        return swell(t / kLen, 0.4) * beat *
               std::max(0.2, 0.8 + 6.0 * flutter.process(flutterSource.next()));
      });
  return lowpassed(out, 2500);
}

Clip makeSandPat() {
  // Sand patted down with a spade: two soft, dull pats and a faint sprinkle of grains.
  Clip out = silence(0.6);
  for (int i = 0; i < 2; ++i) {
    mix(out,
        filteredNoise(0.12, 3131 + i, Filter::kLowpass, 0.8, fixed(420),
                      [](double t) { return perc(t, 0.003, 0.03); }),
        i * 0.2, 0.9);
    mix(out, thump(160, 90, 0.12), i * 0.2, 0.5);
  }
  mix(out,
      filteredNoise(0.25, 3133, Filter::kHighpass, 0.7, fixed(3000),
                    [](double t) { return swell(t / 0.25, 0.2); }),
      0.3, 0.12);
  return lowpassed(out, 3500);
}

// --- the sea port ------------------------------------------------------------------------------

Clip makeCraneMotor() {
  // The crane's winch while the hook travels: a warm electric whirr over a low hum with a soft
  // gear ripple, 2 s; every part fits whole cycles into the loop.
  Clip out = silence(2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeAt(i);
    double ripple = 0.75 + 0.25 * std::sin(kTwoPi * 6 * t);
    out[i] = 0.35 * std::sin(kTwoPi * 80 * t) + 0.18 * std::sin(kTwoPi * 160 * t) * ripple +
             0.10 * std::sin(kTwoPi * 243 * t) + 0.05 * std::sin(kTwoPi * 487 * t) * ripple;
  }
  return out;
}

Clip makeFoghorn() {
  // The lighthouse greeting: a round, friendly "booo-oop" on two low notes, not too loud.
  Clip out = silence(1.8);
  Osc low, high;
  Biquad soft;
  soft.set(Filter::kLowpass, 900, 0.8);
  mix(out,
      render(1.7,
             [&](double t) {
               double f = t < 1.05 ? 146.8 : 174.6;
               double env = adsr(t, 1.45, 0.08, 0.3, 0.8, 0.18) * (t < 1.05 ? 1.0 : 0.85);
               return soft.process(0.7 * low.harmonics(f, 8) + 0.3 * high.sine(f * 2)) * env;
             }),
      0.0, 0.8);
  return out;
}

Clip makeBuoyBell() {
  // The lit lighthouse: a far buoy bell ringing softly every two seconds over the waves, 4 s.
  Clip out = silence(4.0);
  mix(out, bell(midiHz(79), 2.2, 2.76, 0.9), 0.0, 0.5, true);
  mix(out, bell(midiHz(76), 2.2, 2.76, 0.9), 2.0, 0.45, true);
  return out;
}

Clip makeSeagull() {
  // A gull's "kee-ow kee-ow": two falling squeaks, synthesised, friendly rather than shrill.
  Clip out = silence(0.9);
  for (int k = 0; k < 2; ++k) {
    Osc osc;
    mix(out,
        render(0.32,
               [&](double t) {
                 double u = t / 0.32;
                 double f = glide(1500, 820, u) * (1.0 + 0.02 * std::sin(kTwoPi * 30 * t));
                 return (0.7 * osc.sine(f) + 0.3 * osc.triangle(f * 0.5)) * swell(u, 0.2);
               }),
        0.05 + k * 0.4, 0.7);
  }
  return lowpassed(out, 3500);
}

Clip makeHarbourAmbience() {
  // The harbour's quiet: slow waves washing in and out against the quay, 8 s, the last second
  // faded into the first so the loop has no seam.
  constexpr double kLen = 8.0, kJoin = 1.0;
  Clip sea = filteredNoise(
      kLen + kJoin, 2701, Filter::kLowpass, 0.7,
      [](double t) { return 500.0 + 300.0 * (0.5 + 0.5 * std::sin(kTwoPi * t / 4.0)); },
      [](double t) { return 0.45 + 0.55 * std::pow(0.5 + 0.5 * std::sin(kTwoPi * t / 4.0), 2); });
  const size_t length = static_cast<size_t>(samplesFor(kLen));
  const size_t join = static_cast<size_t>(samplesFor(kJoin));
  Clip out(sea.begin(), sea.begin() + static_cast<std::ptrdiff_t>(length));
  for (size_t i = 0; i < join && i < out.size(); ++i) {
    const double u = static_cast<double>(i) / join;
    out[i] = out[i] * u + sea[length + i] * (1.0 - u);
  }
  return out;
}

// --- the washroom: scrubbing, soap, valves, a clean sparkle ------------------------------------

// Back-and-forth strokes of a tool: each stroke swells and fades, `strokes` per second, over
// noise through a band at `hz`; the strokes are whole cycles of the clip, so it loops.
Clip scrubStrokes(double len, int strokes, uint32_t seed, double hz, double q) {
  Clip out = silence(len);
  Noise n(seed);
  Biquad band;
  band.set(Filter::kBandpass, hz, q);
  const double rate = strokes / len;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = timeAt(i);
    double stroke = 0.5 - 0.5 * std::cos(kTwoPi * rate * t);  // 0 at each turn of the stroke
    out[i] = band.process(n.next()) * (0.25 + 0.75 * stroke);
  }
  return out;
}

Clip makeMopSwish() {
  // A wet mop pushed to and fro: low, soft, two strokes a second.
  return lowpassed(scrubStrokes(2.0, 4, 2201, 700, 0.7), 2500);
}

Clip makeBrushScrub() {
  // Bristles on a wall: brighter and quicker than the mop.
  return lowpassed(scrubStrokes(2.0, 6, 2202, 3200, 1.4), 6000);
}

Clip makeSpongeSqueak() {
  // A soapy sponge: a foamy hiss, and a little squeak rising at each stroke.
  Clip out = scrubStrokes(2.0, 4, 2203, 1800, 1.0);
  for (int k = 0; k < 4; ++k) mix(out, chirp(1100 + 80 * k, 0.09), 0.12 + 0.5 * k, 0.35);
  return lowpassed(out, 5000);
}

Clip makeSoapSqueeze() {
  // The bottle squeezed: a squelchy gurgle of falling bubbles, then a soft "plip".
  Clip out = silence(0.7);
  Noise n(2204);
  for (int i = 0; i < 6; ++i) {
    double at = 0.03 + 0.06 * i + 0.02 * n.unit();
    double hz = 520 - 50 * i + 60 * n.unit();
    mix(out, bubble(hz, hz * 0.6, 0.08), at, 0.5);
  }
  mix(out, bubble(900, 1500, 0.07), 0.5, 0.6);
  return lowpassed(out, 4000);
}

Clip makeValveTurn() {
  // A tap wheel turned: a metal ratchet of quick clicks over a squeaky creak.
  Clip out = silence(1.0);
  mix(out, creak(0.9, 14, 9, 2205, 900), 0.0, 0.5);
  for (int k = 0; k < 8; ++k) mix(out, tick(2400 + 40 * (k % 3), 2206 + k), 0.05 + 0.11 * k, 0.35);
  return lowpassed(out, 6000);
}

Clip makeCleanSparkle() {
  // Something sparkling clean: three quick bell notes up and a soft shimmer.
  Clip out = silence(0.9);
  playChimes(out, {84, 88, 91}, 0.0, 0.07, 0.5, 0.45);
  mix(out, bell(midiHz(96), 0.5, 3.5, 0.5), 0.2, 0.2);
  return lowpassed(out, 7000);
}

// --- the island ----------------------------------------------------------------------------------

Clip makeIslandAmbience() {
  // Waves washing onto the sand, one slow swell every 4 s, with a far bird now and then. The
  // waves are noise whose level and brightness follow the swell; the last second is faded
  // into the first and the birds wrap, so the loop has no seam.
  constexpr double kLen = 8.0, kJoin = 1.0;
  Clip surf = filteredNoise(
      kLen + kJoin, 3101, Filter::kLowpass, 0.7,
      [](double t) { return 500.0 + 700.0 * swell(std::fmod(t, 4.0) / 4.0, 0.35); },
      [](double t) { return 0.35 + 0.65 * swell(std::fmod(t, 4.0) / 4.0, 0.35); });
  const size_t length = static_cast<size_t>(samplesFor(kLen));
  const size_t join = static_cast<size_t>(samplesFor(kJoin));
  Clip out(surf.begin(), surf.begin() + static_cast<std::ptrdiff_t>(length));
  for (size_t i = 0; i < join && i < out.size(); ++i) {
    const double u = static_cast<double>(i) / join;
    out[i] = out[i] * u + surf[length + i] * (1.0 - u);
  }
  for (double at : {1.3, 1.55, 5.9}) mix(out, chirp(2300 + 300 * at, 0.12), at, 0.12, true);
  return out;
}

Clip makeFireCrackle() {
  // A campfire: a low breathy roar with dry crackles popping out of it; stationary noise and
  // wrapped pops, so it loops without a seam.
  Clip out = silence(2.0);
  Noise bed(3201);
  Biquad low;
  low.set(Filter::kLowpass, 420, 0.7);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = 0.5 * low.process(bed.next()) * (1.0 + 0.2 * std::sin(kTwoPi * 1.5 * timeAt(i)));
  Noise pops(3202);
  for (int i = 0; i < 26; ++i) {
    double at = pops.unit() * 2.0;
    mix(out,
        filteredNoise(0.04, 3210 + i, Filter::kBandpass, 1.5, fixed(1200 + 1800 * pops.unit()),
                      [](double t) { return perc(t, 0.0005, 0.01); }),
        at, 0.5 + 0.5 * pops.unit(), true);
  }
  return out;
}

Clip makeCoconutDrop() {
  // Leaves rustle, the coconut falls and lands with a hollow, woody thud.
  Clip out = silence(0.9);
  mix(out,
      filteredNoise(0.35, 3301, Filter::kBandpass, 0.8, fixed(2600),
                    [](double t) { return swell(t / 0.35, 0.3); }),
      0.0, 0.35);
  mix(out, thump(180, 90, 0.35), 0.42, 0.9);
  mix(out, woodKnock(310, 0.3, 3302), 0.42, 0.6);
  mix(out, woodKnock(290, 0.2, 3303), 0.58, 0.25);  // a small bounce
  return lowpassed(out, 6000);
}

Clip makeParrotSquawk() {
  // A friendly parrot: two quick bright calls, the second higher, with a little rasp.
  Clip out = silence(0.6);
  Noise rasp(3401);
  for (auto [at, hz] : {std::pair{0.0, 1500.0}, std::pair{0.22, 1900.0}}) {
    Osc voice;
    Clip call = render(0.2, [&](double t) {
      double u = t / 0.2;
      double f = hz * (0.8 + 0.35 * swell(u, 0.4)) * (1.0 + 0.05 * std::sin(kTwoPi * 40.0 * t));
      return (0.7 * voice.harmonics(f, 4) + 0.15 * rasp.next()) * swell(u, 0.2);
    });
    mix(out, call, at, 0.8);
  }
  return lowpassed(out, 5000);
}

Clip makeHutDoor() {
  // The hut's bamboo door swinging open on its rope hinges, then a soft knock against the wall.
  Clip out = silence(0.8);
  mix(out, creak(0.5, 30, 12, 3601, 420), 0.0, 0.6);
  mix(out, woodKnock(240, 0.25, 3602), 0.52, 0.7);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------------------------

double rmsOf(const Clip& clip) {
  double energy = 0.0;
  for (double s : clip) energy += s * s;
  return clip.empty() ? 0.0 : std::sqrt(energy / static_cast<double>(clip.size()));
}

// Scales the clip to `rms`, or less when that would take its peak above `peak`.
Clip leveled(Clip clip, double rms, double peak) {
  double max = 0.0;
  for (double s : clip) max = std::max(max, std::abs(s));
  const double level = rmsOf(clip);
  if (max <= 0.0 || level <= 0.0) return clip;
  const double gain = std::min(rms / level, peak / max);
  for (double& s : clip) s *= gain;
  return clip;
}

// One-shots: block DC, fade the edges against clicks, normalise to the effects' peak (or their
// loudness cap). Loops are only levelled: any fade or filter would break the seam.
// ---------------------------------------------------------------------------------------------
// The dragon game
// ---------------------------------------------------------------------------------------------

Clip makeDragonMunch() {
  // Three soft chomps, each a low thump with a crunchy crumb of noise: a happy "nom nom nom".
  Clip out = silence(0.75);
  for (int i = 0; i < 3; ++i) {
    const double at = i * 0.2;
    mix(out, thump(210 - 20 * i, 90, 0.14), at, 0.8);
    mix(out,
        filteredNoise(0.08, 301 + i, Filter::kBandpass, 1.5, fixed(1800),
                      [](double t) { return perc(t, 0.002, 0.02); }),
        at + 0.01, 0.35);
  }
  return lowpassed(out, 4000);
}

Clip makeDragonYum() {
  // A rising "mmm!" hum that ends in a bright little chime: that was just right.
  Clip out = silence(0.8);
  Osc osc;
  mix(out,
      render(0.45,
             [&](double t) { return osc.sine(glide(300, 520, t / 0.45)) * swell(t / 0.45, 0.7); }),
      0.0, 0.5);
  playChimes(out, {84, 88}, 0.38, 0.07, 0.4, 0.35);
  return out;
}

Clip makeDragonNo() {
  // A soft "mm-mm" shake of the head: two short low hums, the second lower, no alarm in it.
  Clip out = silence(0.55);
  mix(out, softNote(midiHz(55), 0.2), 0.0, 0.55);
  mix(out, softNote(midiHz(52), 0.24), 0.2, 0.55);
  return lowpassed(out, 1800);
}

Clip makeDragonLoop() {
  // Wing beats swooping round: a long whoosh rising and falling with soft flaps along it.
  constexpr double kLen = 2.2;
  Clip out = filteredNoise(
      kLen, 311, Filter::kBandpass, 1.4, [](double t) { return 300 + 1200 * swell(t / kLen, 0.5); },
      [](double t) { return 0.5 * swell(t / kLen, 0.5); });
  for (int i = 0; i < 7; ++i) mix(out, thump(160, 80, 0.12), 0.1 + i * 0.3, 0.35);
  return lowpassed(out, 3000);
}

Clip makeDragonSparks() {
  // A twinkling shower: quick high chimes tumbling down over a soft fizz.
  Clip out = silence(1.5);
  mix(out,
      filteredNoise(1.2, 321, Filter::kHighpass, 0.7, fixed(4000),
                    [](double t) { return 0.25 * swell(t / 1.2, 0.2); }),
      0.0, 0.4);
  playChimes(out, {96, 93, 91, 88, 86, 84, 81}, 0.05, 0.1, 0.5, 0.3);
  return out;
}

Clip makeDragonWish() {
  // The thought bubble: two soft puffs and a questioning little rise.
  Clip out = silence(0.6);
  mix(out, bubble(300, 700, 0.1), 0.0, 0.6);
  mix(out, bubble(400, 900, 0.1), 0.1, 0.5);
  mix(out, chirp(700, 0.3), 0.22, 0.45);
  return out;
}

Clip finish(Clip clip, bool loop) {
  if (loop) return leveled(std::move(clip), kLoopRms, kLoopPeak);
  Biquad dcBlock;
  dcBlock.set(Filter::kHighpass, 20, 0.707);
  for (double& s : clip) s = dcBlock.process(s);
  fade(clip, 0.002, 0.015);
  return leveled(std::move(clip), kEffectRms, kPeak);
}

// The loudest 50 ms of a clip, as an RMS level (full scale = 1).
double loudestRms(const Clip& clip) {
  const size_t window = static_cast<size_t>(samplesFor(0.05)), step = window / 4;
  double best = 0.0;
  for (size_t at = 0; at == 0 || at + window <= clip.size(); at += step) {
    const size_t end = std::min(clip.size(), at + window);
    double energy = 0.0;
    for (size_t i = at; i < end; ++i) energy += clip[i] * clip[i];
    if (end > at) best = std::max(best, energy / static_cast<double>(end - at));
    if (end == clip.size()) break;
  }
  return std::sqrt(best);
}

// A finished tap sound, brought to kTapAboveBedDb over the beds (which sit at kLoopRms).
Clip asTap(Clip clip) {
  const double loudest = loudestRms(clip);
  if (loudest <= 0.0) return clip;
  const double gain = kLoopRms * std::pow(10.0, kTapAboveBedDb / 20.0) / loudest;
  for (double& v : clip) v *= std::min(gain, 1.0);
  return clip;
}

bool isTap(const char* file) {
  for (const char* tap : {"tap.wav", "button_click.wav", "giggle.wav"})
    if (std::string_view(file) == tap) return true;
  return false;
}

bool writeWav(const std::filesystem::path& path, const Clip& clip) {
  std::vector<uint8_t> bytes;
  auto put16 = [&](uint32_t v) {
    bytes.push_back(v & 0xff);
    bytes.push_back((v >> 8) & 0xff);
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xffff);
    put16(v >> 16);
  };
  auto tag = [&](const char* t) {
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(t[k]));
  };

  uint32_t dataBytes = static_cast<uint32_t>(clip.size() * 2);
  tag("RIFF");
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);         // fmt chunk size
  put16(1);          // PCM
  put16(1);          // mono
  put32(kRate);      // sample rate
  put32(kRate * 2);  // byte rate
  put16(2);          // block align
  put16(16);         // bits per sample
  tag("data");
  put32(dataBytes);
  for (double s : clip) {
    long v = std::clamp(std::lround(s * 32767.0), -32768L, 32767L);
    put16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

// --- The washroom's platform game ------------------------------------------------------------

Clip makePlatformJump() {
  // A springy rising "bwip": the germ hops.
  Clip out = render(0.25, [osc = Osc()](double t) mutable {
    return osc.triangle(glide(300, 900, t / 0.18)) * perc(t, 0.005, 0.09);
  });
  return lowpassed(out, 4000);
}

Clip makePlatformCollect() {
  // A quick sparkly "plink-plink" up an octave: a mushroom picked.
  Clip out = silence(0.4);
  mix(out, chime(midiHz(88), 0.25), 0.0, 0.5);
  mix(out, chime(midiHz(100), 0.3), 0.07, 0.45);
  return out;
}

Clip makePlatformBump() {
  // A soft cartoon "bonk": a thump and a short falling boing, nothing harsh.
  Clip out = silence(0.45);
  mix(out, thump(220, 90, 0.14), 0.0, 0.8);
  mix(out, boing(330, 0.35, 18, 0.3), 0.02, 0.6);
  return lowpassed(out, 3000);
}

Clip makePlatformFall() {
  // A slide whistle falling away: the germ tumbles out of the level.
  Clip out = render(1.2, [osc = Osc()](double t) mutable {
    return osc.sine(glide(1100, 260, t / 1.1) * (1 + 0.01 * std::sin(kTwoPi * 6 * t))) *
           adsr(t, 1.05, 0.02, 0.1, 0.8, 0.15);
  });
  return out;
}

Clip makePlatformPowerUp() {
  // A bright rising arpeggio with a shimmer: the germ turns golden.
  Clip out = silence(1.1);
  playChimes(out, {72, 76, 79, 84, 88, 91}, 0.0, 0.09, 0.4, 0.45);
  return out;
}

Clip makePlatformPowerDown() {
  // The same arpeggio falling, softer: back to green.
  Clip out = silence(1.0);
  playChimes(out, {84, 79, 76, 72}, 0.0, 0.11, 0.4, 0.35);
  return lowpassed(out, 3500);
}

Clip makePlatformSprout() {
  // A squeaky "fwoop" up: the power mushroom pops out of the ledge.
  Clip out = silence(0.6);
  mix(out, bubble(300, 1400, 0.3), 0.0, 0.9);
  mix(out, chime(midiHz(91), 0.3), 0.22, 0.3);
  return out;
}

Clip makePlatformKnock() {
  // A soap bubble popping into stars: a pop and a tinkle.
  Clip out = silence(0.5);
  mix(out, bubble(500, 1800, 0.08), 0.0, 1.0);
  mix(out, chime(midiHz(96), 0.3), 0.05, 0.35);
  return out;
}

struct ClipEntry {
  const char* file;
  Clip (*make)();
  bool loop;
};

const ClipEntry kClips[] = {
    {"tap.wav", makeTap, false},
    {"place.wav", [] { return makePlace(420, 201); }, false},
    {"place2.wav", [] { return makePlace(480, 202); }, false},
    {"place3.wav", [] { return makePlace(360, 203); }, false},
    {"pop.wav", makePop, false},
    {"whoosh.wav", makeWhoosh, false},
    {"trash.wav", makeTrash, false},
    {"button_click.wav", makeButtonClick, false},
    {"lamp_hum.wav", makeLampHum, true},
    {"lamp_switch.wav", makeLampSwitch, false},
    {"nightlight_chime.wav", makeNightlightChime, false},
    {"nightlight_loop.wav", makeNightlightLoop, true},
    {"bedroom_ambience.wav", makeBedroomAmbience, true},
    {"kitchen_ambience.wav", makeKitchenAmbience, true},
    {"terminal_ambience.wav", makeTerminalAmbience, true},
    {"clock_tick.wav", makeClockTick, false},
    {"clock_fast.wav", makeClockFast, false},
    {"bounce.wav", makeBounce, false},
    {"giggle.wav", makeGiggle, false},
    {"jack_in_box.wav", makeJackInBox, false},
    {"dispenser.wav", makeDispenser, false},
    {"curtain.wav", makeCurtain, false},
    {"drawer_open.wav", makeDrawerOpen, false},
    {"drawer_close.wav", makeDrawerClose, false},
    {"wardrobe_open.wav", makeWardrobeOpen, false},
    {"wardrobe_close.wav", makeWardrobeClose, false},
    {"cheer1.wav", makeCheer1, false},
    {"cheer2.wav", makeCheer2, false},
    {"cheer3.wav", makeCheer3, false},
    {"balloon.wav", makeBalloon, false},
    {"yoyo.wav", makeYoyo, false},
    {"spinner.wav", makeSpinner, false},
    {"paper.wav", makePaper, false},
    {"splash.wav", makeSplash, false},
    {"bg_music.wav", makeBgMusic, true},
    {"correct.wav", makeCorrect, false},
    {"wrong.wav", makeWrong, false},
    {"uh_oh.wav", makeUhOh, false},
    {"help_chirp.wav", makeHelpChirp, false},
    {"saved.wav", makeSaved, false},
    {"sleepy.wav", makeSleepy, false},
    {"game_over.wav", makeGameOver, false},
    {"fanfare.wav", makeFanfare, false},
    {"dart_hit.wav", makeDartHit, false},
    {"dart_miss.wav", makeDartMiss, false},
    {"tune_sunny.wav", makeTuneSunny, true},
    {"tune_waltz.wav", makeTuneWaltz, true},
    {"tune_march.wav", makeTuneMarch, true},
    {"tune_cassette.wav", makeTuneCassette, true},
    {"drum.wav", makeDrum, false},
    {"xylophone.wav", makeXylophone, false},
    {"guitar.wav", makeGuitar, false},
    {"trumpet.wav", makeTrumpet, false},
    {"tambourine.wav", makeTambourine, false},
    {"piano.wav", makePiano, false},
    {"number_ding.wav", makeNumberDing, false},
    {"cassette_unlock.wav", makeCassetteUnlock, false},
    {"sizzle.wav", makeSizzle, true},
    {"coffee.wav", makeCoffee, false},
    {"water_run.wav", makeWaterRun, true},
    {"tv_show.wav", makeTvShow, true},
    {"belt_loop.wav", makeBeltLoop, true},
    {"xray_beep.wav", makeXrayBeep, false},
    {"alarm.wav", makeAlarm, false},
    {"scanner_hum.wav", makeScannerHum, true},
    {"ding_dong.wav", makeDingDong, false},
    {"glass_slide.wav", makeGlassSlide, false},
    {"plane_whoosh.wav", makePlaneWhoosh, false},
    {"level_select.wav", makeLevelSelect, false},
    {"menu_open.wav", makeMenuOpen, false},
    {"menu_close.wav", makeMenuClose, false},
    {"sound_on.wav", makeSoundOn, false},
    // The beach.
    {"sea_ambience.wav", makeSeaAmbience, true},
    {"parasol.wav", makeParasol, false},
    {"ice_cream.wav", makeIceCream, false},
    {"kite.wav", makeKite, false},
    {"sand_pat.wav", makeSandPat, false},
    // The dragon game.
    {"dragon_munch.wav", makeDragonMunch, false},
    {"dragon_yum.wav", makeDragonYum, false},
    {"dragon_no.wav", makeDragonNo, false},
    {"dragon_loop.wav", makeDragonLoop, false},
    {"dragon_sparks.wav", makeDragonSparks, false},
    {"dragon_wish.wav", makeDragonWish, false},
    // The washroom's platform game.
    {"platform_jump.wav", makePlatformJump, false},
    {"platform_collect.wav", makePlatformCollect, false},
    {"platform_bump.wav", makePlatformBump, false},
    {"platform_fall.wav", makePlatformFall, false},
    {"platform_power_up.wav", makePlatformPowerUp, false},
    {"platform_power_down.wav", makePlatformPowerDown, false},
    {"platform_sprout.wav", makePlatformSprout, false},
    {"platform_knock.wav", makePlatformKnock, false},
    // The sea port.
    {"crane_motor.wav", makeCraneMotor, true},
    {"foghorn.wav", makeFoghorn, false},
    {"buoy_bell.wav", makeBuoyBell, true},
    {"seagull.wav", makeSeagull, false},
    {"harbour_ambience.wav", makeHarbourAmbience, true},
    // The washroom.
    {"mop_swish.wav", makeMopSwish, true},
    {"brush_scrub.wav", makeBrushScrub, true},
    {"sponge_squeak.wav", makeSpongeSqueak, true},
    {"soap_squeeze.wav", makeSoapSqueeze, false},
    {"valve_turn.wav", makeValveTurn, false},
    {"clean_sparkle.wav", makeCleanSparkle, false},
    // the island
    {"island_ambience.wav", makeIslandAmbience, true},
    {"fire_crackle.wav", makeFireCrackle, true},
    {"coconut_drop.wav", makeCoconutDrop, false},
    {"parrot_squawk.wav", makeParrotSquawk, false},
    {"hut_door.wav", makeHutDoor, false},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), error.message().c_str());
    return 1;
  }
  for (const ClipEntry& entry : kClips) {
    Clip clip = finish(entry.make(), entry.loop);
    if (isTap(entry.file)) clip = asTap(std::move(clip));
    if (!writeWav(dir / entry.file, clip)) {
      std::fprintf(stderr, "cannot write %s\n", (dir / entry.file).string().c_str());
      return 1;
    }
    std::printf("%-22s %6.2f s\n", entry.file, static_cast<double>(clip.size()) / kRate);
  }
  return 0;
}
