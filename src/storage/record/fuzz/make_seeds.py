#!/usr/bin/env python3
"""Decodes the .NET-written record fixtures (*.b64) into raw stream files: the fuzzer's seed corpus.

usage: make_seeds.py FIXTURE_DIR CORPUS_DIR
"""
import base64
import pathlib
import sys


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    fixtures, corpus = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    corpus.mkdir(parents=True, exist_ok=True)
    for source in sorted(fixtures.glob("*.b64")):
        data = base64.b64decode(source.read_text().strip())
        (corpus / (source.stem + ".bin")).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
