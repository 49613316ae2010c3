#!/usr/bin/env python3
"""Writes the placeholder sounds listed in tools/sounds/sounds.txt as short WAV tones.

Each line: NAME SECONDS FREQUENCY [FREQUENCY2]. A second frequency makes a two-note chime.
The output is deterministic, so running it again changes nothing.
"""
import math
import pathlib
import struct
import wave

RATE = 22050
root = pathlib.Path(__file__).resolve().parents[2]
listing = root / "tools" / "sounds" / "sounds.txt"
out_dir = root / "assets" / "sounds"
out_dir.mkdir(parents=True, exist_ok=True)

for line in listing.read_text(encoding="utf-8").splitlines():
    line = line.strip()
    if not line or line.startswith("#"):
        continue
    parts = line.split()
    name, seconds, freqs = parts[0], float(parts[1]), [float(f) for f in parts[2:]]
    n = int(RATE * seconds)
    frames = bytearray()
    for i in range(n):
        t = i / RATE
        f = freqs[0] if len(freqs) == 1 or i < n // 2 else freqs[1]
        envelope = min(1.0, i / 200.0) * min(1.0, (n - i) / 800.0)
        sample = 0.25 * envelope * math.sin(2 * math.pi * f * t)
        frames += struct.pack("<h", int(sample * 32767))
    with wave.open(str(out_dir / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
