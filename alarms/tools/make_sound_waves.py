#!/usr/bin/env python3
"""Makes the plant sound waves of data/install/Sounds/ and SoundConfig.dat.

Every wave is mono 16-bit PCM, under 100 KB, and recorded at the rate at which
its channel plays with the plant at sea, full away, so that the running plant
sounds at pitch 1:

    turbo alternators   7200 rpm x 9 / 8          8100 Hz
    diesel alternator   900 rpm (its rated speed) x 21    18900 Hz
    propeller shaft     82 rpm x 50 + 2000        6100 Hz
    main turbine        82 rpm x 280 + 2000       24960 Hz
    turbo feed pumps    0.9 x 9000                8100 Hz
    pump                fixed                     24000 Hz
    all others          their configured rate     22050 Hz

A looping wave is built to repeat seamlessly: its tones make whole cycles in
the loop, its noise is filtered around the loop (the filter runs one warm-up
lap first, so that the last sample leads into the first), and its strikes wrap
around the end. A one-shot wave starts and ends at zero.

The waves are deterministic (fixed seeds): running the script again gives the
same bytes. Usage: make_sound_waves.py [output folder]
"""
import math
import os
import random
import struct
import sys

TWO_PI = 2.0 * math.pi


# ---- building blocks ---------------------------------------------------------

def whole_cycles(freq, n, rate):
    """The nearest frequency that makes a whole number of cycles in n samples."""
    k = max(1, round(freq * n / rate))
    return k * rate / n


def tone(n, rate, freq, amp, phase=0.0, loop=True):
    if loop:
        freq = whole_cycles(freq, n, rate)
    w = TWO_PI * freq / rate
    return [amp * math.sin(w * i + phase) for i in range(n)]


def white(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


class Biquad:
    """Band-pass, low-pass or high-pass section (RBJ cookbook)."""

    def __init__(self, kind, freq, q, rate):
        w0 = TWO_PI * freq / rate
        alpha = math.sin(w0) / (2.0 * q)
        c = math.cos(w0)
        if kind == "low":
            b = [(1 - c) / 2, 1 - c, (1 - c) / 2]
        elif kind == "high":
            b = [(1 + c) / 2, -(1 + c), (1 + c) / 2]
        else:  # band, peak gain 1
            b = [alpha, 0.0, -alpha]
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * c / a0, (1 - alpha) / a0]
        self.z1 = self.z2 = 0.0

    def run(self, x):
        y = self.b[0] * x + self.z1
        self.z1 = self.b[1] * x - self.a[0] * y + self.z2
        self.z2 = self.b[2] * x - self.a[1] * y
        return y


def filtered(signal, sections, loop=True):
    """Runs the signal through the sections; around the loop when loop is set."""
    laps = 2 if loop else 1
    out = signal
    for s in sections:
        result = []
        for lap in range(laps):
            result = [s.run(x) for x in out]
        out = result
    return out


def noise(n, rng, sections, loop=True):
    return filtered(white(n, rng), sections, loop)


def mix(*signals):
    return [sum(values) for values in zip(*signals)]


def scale(signal, gain):
    return [gain * x for x in signal]


def multiply(a, b):
    return [x * y for x, y in zip(a, b)]


def periodic_envelope(n, rate, freq, depth, sharpness=1.0, phase=0.0):
    """1 - depth .. 1, whole cycles in the loop; sharpness > 1 makes pulses."""
    freq = whole_cycles(freq, n, rate)
    w = TWO_PI * freq / rate
    env = []
    for i in range(n):
        p = 0.5 * (1.0 + math.sin(w * i + phase))
        env.append(1.0 - depth + depth * p ** sharpness)
    return env


def strikes(n, rate, times, partials, decay, loop=True):
    """Bell or gong strikes: each a set of (freq, amp) partials that die away
    with time constant decay (seconds), wrapping around the end of a loop."""
    out = [0.0] * n
    for t0 in times:
        start = int(t0 * rate)
        for freq, amp in partials:
            w = TWO_PI * freq / rate
            tau = decay * (1.0 - 0.5 * min(freq / 6000.0, 1.0))  # highs die sooner
            span = int(tau * rate * 7)  # a long tail wraps round more than once
            for j in range(span):
                i = start + j
                if not loop and i >= n:
                    break
                out[i % n] += amp * math.exp(-j / (tau * rate)) * math.sin(w * j)
    return out


def fade(signal, rate, attack, release):
    n = len(signal)
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    out = list(signal)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for j in range(min(r, n)):
        out[n - 1 - j] *= 0.5 - 0.5 * math.cos(math.pi * j / r)
    return out


def normalise(signal, peak):
    top = max(abs(x) for x in signal) or 1.0
    return [x * peak / top for x in signal]


# ---- the plant's sounds --------------------------------------------------------

def diesel_alternator(rate, rng):
    n = int(rate * 1.2)
    firing = 45.0  # 900 rpm, six cylinders, four-stroke
    base = mix(*[tone(n, rate, firing * h, 1.0 / h, phase=h) for h in range(1, 9)])
    pulses = periodic_envelope(n, rate, firing, 0.9, sharpness=6.0)
    clatter = multiply(noise(n, rng, [Biquad("band", 900, 0.8, rate)]), pulses)
    rumble = noise(n, rng, [Biquad("low", 180, 0.7, rate)])
    return mix(scale(base, 0.5), scale(clatter, 2.0), scale(rumble, 1.5))


def turbo_machine(rate, rng, shaft_hz, blade_hz, seconds):
    n = int(rate * seconds)
    whine = mix(tone(n, rate, blade_hz, 0.35), tone(n, rate, blade_hz * 2, 0.12),
                tone(n, rate, shaft_hz, 0.2), tone(n, rate, shaft_hz * 2, 0.1))
    wobble = periodic_envelope(n, rate, 3.0, 0.2)
    roar = noise(n, rng, [Biquad("band", blade_hz * 0.8, 0.5, rate)])
    rumble = noise(n, rng, [Biquad("low", 150, 0.7, rate)])
    return mix(multiply(whine, wobble), scale(roar, 1.2), scale(rumble, 1.0))


def turbo_alternator(rate, rng):
    return turbo_machine(rate, rng, 120.0, 1800.0, 1.5)


def turbo_feed_pump(rate, rng):
    return turbo_machine(rate, rng, 95.0, 1250.0, 1.5)


def main_turbine(rate, rng):
    n = int(rate * 1.5)
    whine = mix(tone(n, rate, 3300.0, 0.25), tone(n, rate, 5100.0, 0.12),
                tone(n, rate, 78.0, 0.3))
    roar = noise(n, rng, [Biquad("band", 1400, 0.4, rate)])
    rumble = noise(n, rng, [Biquad("low", 120, 0.7, rate)])
    hiss = noise(n, rng, [Biquad("high", 4000, 0.7, rate)])
    return mix(whine, scale(roar, 1.4), scale(rumble, 1.6), scale(hiss, 0.3))


def pump(rate, rng):
    n = int(rate * 1.5)
    hum = mix(tone(n, rate, 60.0, 0.3), tone(n, rate, 120.0, 0.5), tone(n, rate, 240.0, 0.15))
    impeller = mix(tone(n, rate, 295.0, 0.15), tone(n, rate, 590.0, 0.08))
    swirl = noise(n, rng, [Biquad("band", 700, 0.6, rate)])
    return mix(hum, impeller, scale(swirl, 0.9))


def fd_fan(rate, rng):
    n = int(rate * 1.5)
    blade = mix(tone(n, rate, 236.0, 0.3), tone(n, rate, 472.0, 0.12))
    pulsing = periodic_envelope(n, rate, 19.6, 0.25)
    whoosh = noise(n, rng, [Biquad("low", 900, 0.7, rate), Biquad("high", 80, 0.7, rate)])
    return mix(multiply(blade, pulsing), scale(whoosh, 1.6))


def propshaft(rate, rng):
    n = int(rate * 1.5)
    blades = periodic_envelope(n, rate, 5.47, 0.7, sharpness=3.0)  # four blades at 82 rpm
    rumble = multiply(noise(n, rng, [Biquad("low", 160, 0.8, rate)]), blades)
    gear = mix(tone(n, rate, 310.0, 0.08), tone(n, rate, 620.0, 0.04))
    return mix(scale(rumble, 3.0), tone(n, rate, 41.0, 0.25), gear)


def steam_blow(rate, rng, centre, q, seconds, flutter):
    n = int(rate * seconds)
    hiss = noise(n, rng, [Biquad("band", centre, q, rate), Biquad("high", 250, 0.7, rate)])
    roar = noise(n, rng, [Biquad("band", centre / 4, 0.7, rate)])
    wobble = periodic_envelope(n, rate, flutter, 0.15)
    return multiply(mix(hiss, scale(roar, 0.6)), wobble)


def drum_safety_valve(rate, rng):
    return steam_blow(rate, rng, 2600.0, 0.5, 1.5, 7.0)


def superheater_vent(rate, rng):
    return steam_blow(rate, rng, 1200.0, 0.45, 1.5, 4.0)


def superheater_safety_valve(rate, rng):
    n = int(rate * 2.0)
    blow = steam_blow(rate, rng, 3400.0, 0.6, 2.0, 9.0)
    pop = strikes(n, rate, [0.0], [(180.0, 0.8), (420.0, 0.4)], 0.05, loop=False)
    return fade(mix(blow, pop), rate, 0.04, 0.5)


def compressor(rate, rng):
    n = int(rate * 2.0)
    strokes = periodic_envelope(n, rate, 12.5, 0.85, sharpness=5.0)
    thump = multiply(noise(n, rng, [Biquad("low", 260, 0.9, rate)]), strokes)
    hum = mix(tone(n, rate, 120.0, 0.25), tone(n, rate, 60.0, 0.2))
    valves = multiply(noise(n, rng, [Biquad("band", 2200, 1.2, rate)]),
                      periodic_envelope(n, rate, 12.5, 0.95, sharpness=12.0, phase=2.0))
    return fade(mix(scale(thump, 3.0), hum, scale(valves, 0.8)), rate, 0.15, 0.3)


def breaker(rate, rng, seconds, body_hz, click_hz, bounce):
    n = int(rate * seconds)
    click = noise(n, rng, [Biquad("band", click_hz, 0.9, rate)], loop=False)
    env = [math.exp(-i / (0.012 * rate)) for i in range(n)]
    second = int(bounce * rate)
    env2 = [0.0] * second + [0.5 * math.exp(-i / (0.008 * rate)) for i in range(n - second)]
    body = strikes(n, rate, [0.0, bounce], [(body_hz, 1.0), (body_hz * 2.7, 0.4)], 0.06,
                   loop=False)
    sound = mix(multiply(click, [a + b for a, b in zip(env, env2)]), scale(body, 0.6))
    return fade(sound, rate, 0.0005, 0.05)


def big_breaker(rate, rng):
    return breaker(rate, rng, 0.6, 85.0, 1600.0, 0.045)


def small_breaker(rate, rng):
    return breaker(rate, rng, 0.35, 240.0, 3200.0, 0.025)


BELL = [(1.0, 1.0), (2.76, 0.55), (5.40, 0.3), (8.93, 0.12)]  # a struck gong's partials


def bell(rate, seconds, times, pitch, decay):
    n = int(rate * seconds)
    return strikes(n, rate, times, [(pitch * r, a) for r, a in BELL], decay)


def general_alarm_bell(rate, rng):
    # An electric bell: the striker hits the gong 18 times a second, without end.
    return bell(rate, 1.0, [i / 18.0 for i in range(18)], 1050.0, 0.12)


def eot_bell(rate, rng):
    return bell(rate, 1.2, [0.0, 0.3], 1560.0, 0.25)


def transfer_request_bell(rate, rng):
    return bell(rate, 1.5, [0.0, 0.18, 0.36], 1320.0, 0.2)


def lub_oil_bell(rate, rng):
    # Ringing for 0.6 s, then a pause, then again.
    return bell(rate, 1.0, [i / 16.0 for i in range(10)], 780.0, 0.1)


WAVES = [
    ("Diesel Alternator.wav", 18900, diesel_alternator),
    ("Turbo Alternator.wav", 8100, turbo_alternator),
    ("Pump.wav", 24000, pump),
    ("Drum Safety Valve Blowing.wav", 22050, drum_safety_valve),
    ("FD Fan.wav", 22050, fd_fan),
    ("Propshaft.wav", 6100, propshaft),
    ("Compressor.wav", 22050, compressor),
    ("Big Breaker.wav", 22050, big_breaker),
    ("Small Breaker.wav", 22050, small_breaker),
    ("Superheater Vent.wav", 22050, superheater_vent),
    ("Superheater Safety Valve Blowing.wav", 22050, superheater_safety_valve),
    ("BELL_General.wav", 22050, general_alarm_bell),
    ("Main Turbine.wav", 24960, main_turbine),
    ("BELL_EOT.wav", 22050, eot_bell),
    ("BELL_Transfer_Request.wav", 22050, transfer_request_bell),
    ("BELL_Lub_Oil.wav", 22050, lub_oil_bell),
    ("Turbo Feed Pump.wav", 8100, turbo_feed_pump),
]

# Channel slots of set 0 (1..20): wave, attenuation in hundredths of a dB.
# Rows 19 and 20 of the mixer try the turbo feed pumps, as set 1 plays them.
SET0 = [
    ("Diesel Alternator.wav", 600), ("Turbo Alternator.wav", 900),
    ("Turbo Alternator.wav", 900), ("Pump.wav", 1200),
    ("Drum Safety Valve Blowing.wav", 300), ("FD Fan.wav", 1000), ("FD Fan.wav", 1000),
    ("Propshaft.wav", 800), ("Compressor.wav", 1000), ("Big Breaker.wav", 200),
    ("Small Breaker.wav", 400), ("Superheater Vent.wav", 500),
    ("Superheater Safety Valve Blowing.wav", 300), ("BELL_General.wav", 0),
    ("Main Turbine.wav", 700), ("BELL_EOT.wav", 0), ("BELL_Transfer_Request.wav", 0),
    ("BELL_Lub_Oil.wav", 0), ("Turbo Feed Pump.wav", 1100), ("Turbo Feed Pump.wav", 1100),
]
SET1 = [("Turbo Feed Pump.wav", 1100), ("Turbo Feed Pump.wav", 1100)]


def write_wave(path, rate, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, round(x * 32767))))
                    for x in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    with open(path, "wb") as f:
        f.write(header + fmt + b"data" + struct.pack("<I", len(data)) + data)
    return 44 + len(data)


def config_number(value):
    """A number as the sound configuration writes it: a blank for the sign."""
    text = ("%d" % value) if float(value).is_integer() else repr(float(value))
    return text if value < 0 else " " + text


def write_config(path, rates):
    lines = []
    for slot in range(1, 32):
        f0 = v0 = f1 = v1 = 0
        if slot <= len(SET0):
            f0, v0 = rates[SET0[slot - 1][0]], SET0[slot - 1][1]
        if slot <= len(SET1):
            f1, v1 = rates[SET1[slot - 1][0]], SET1[slot - 1][1]
        lines += [config_number(f0), config_number(f1), config_number(v0), config_number(v1)]
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "..", "data", "install", "Sounds")
    os.makedirs(out, exist_ok=True)
    rates = {}
    for seed, (name, rate, make) in enumerate(WAVES, start=1):
        samples = normalise(make(rate, random.Random(seed)), 0.8)
        size = write_wave(os.path.join(out, name), rate, samples)
        assert size < 100_000, (name, size)
        rates[name] = rate
        print("%-40s %6d Hz %7d bytes" % (name, rate, size))
    write_wave(os.path.join(out, "silence.wav"), 22050, [0.0] * 2205)
    write_config(os.path.join(out, "SoundConfig.dat"), rates)


if __name__ == "__main__":
    main()
