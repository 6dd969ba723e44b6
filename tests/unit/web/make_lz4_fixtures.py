"""Writes the LZ4 unpacker's fixtures: inputs of several kinds and the frames that the `lz4` command
makes of them, so that the unpacker is tested against the format's own tool.

  python3 make_lz4_fixtures.py LZ4 OUTDIR

OUTDIR/<name>.in holds an input and OUTDIR/<name>.<kind>.lz4 a frame of it, where <kind> is one the
unpacker reads ("best", "fast", "linked": blocks of 64 KB whose matches reach back across blocks) or
"summed": the content size and a content checksum), or one it refuses ("checked": a content checksum
and no content size, the command's default).
"""
import pathlib
import random
import subprocess
import sys

READ = {
    "best": ["-12", "--content-size", "--no-frame-crc"],
    "fast": ["-1", "--content-size", "--no-frame-crc"],
    "linked": ["-9", "-B4", "-BD", "--content-size", "--no-frame-crc"],
    "summed": ["-9", "--content-size"],
}
REFUSED = {"checked": ["-9"]}


def inputs():
    rng = random.Random(7)
    words = [bytes(rng.choice(b"abcdefghijklmnop") for _ in range(rng.randint(2, 9))) for _ in range(300)]
    text = b" ".join(rng.choice(words) for _ in range(40000))
    runs = b"".join(bytes([rng.randrange(256)]) * rng.choice([1, 3, 15, 19, 300, 5000]) for _ in range(400))
    periods = b"".join(bytes(rng.randrange(256) for _ in range(p)) * rng.randint(5, 900) for p in (1, 2, 3, 5, 17, 64))
    noise = rng.randbytes(70000)  # stays stored: it does not shrink
    return {
        "byte": b"q",
        "text": text,
        "runs": runs,
        "periods": periods,
        "noise": noise,
        "mixed": text[:90000] + noise[:40000] + runs + periods[:60000],
    }


def main(lz4, outdir):
    out = pathlib.Path(outdir)
    out.mkdir(parents=True, exist_ok=True)
    for name, data in inputs().items():
        source = out / f"{name}.in"
        source.write_bytes(data)
        for kind, options in {**READ, **REFUSED}.items():
            # From a file, not a pipe: only then does the command know the size to write in the header.
            subprocess.run([lz4, "-q", "-f", *options, str(source), str(out / f"{name}.{kind}.lz4")], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
