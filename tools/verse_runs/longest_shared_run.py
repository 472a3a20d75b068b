#!/usr/bin/env python3
# For each line of a verse list, the longest run of identical consecutive
# words that its text (before the "/") shares with one or more reference
# texts: the check that a line is our own wording and no copied run.
"""Report the longest word run each verse line shares with reference texts.

  longest_shared_run.py LIST REFERENCE... [--lines 3,16,87] [--min N]

LIST is a verse list (UTF-8 or Windows-1250, one verse a line, the text
before the first "/"). Each REFERENCE is a plain text file (UTF-8 or
Windows-1250), for example a chapter of a translation. Words are compared
in lower case with punctuation and verse numbers dropped, so a run may
cross a verse boundary of the reference. One line is printed per verse
line: its number (from 1), the longest run's length, the reference file
it was found in, and the run itself. The exit status is 1 when some line
reaches --fail-at words (when given), so the check can gate a change.
"""
import argparse
import re
import sys
from collections import defaultdict

WORD = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*", re.UNICODE)


def read_text(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1250")


def words(text):
    # Hyphenated forms ("je-li") count as one word; verse numbers and
    # punctuation are dropped.
    return [w.lower() for w in WORD.findall(text)]


class Reference:
    def __init__(self, name, text):
        self.name = name
        self.words = words(text)
        self.positions = defaultdict(list)
        for i, w in enumerate(self.words):
            self.positions[w].append(i)

    def longest_run(self, line_words):
        """Longest common run of consecutive words: (length, start in line)."""
        best = (0, 0)
        ref = self.words
        for i, w in enumerate(line_words):
            for p in self.positions.get(w, ()):
                # Only runs that cannot be extended to the left.
                if i > 0 and p > 0 and ref[p - 1] == line_words[i - 1]:
                    continue
                n = 1
                while i + n < len(line_words) and p + n < len(ref) and ref[p + n] == line_words[i + n]:
                    n += 1
                if n > best[0]:
                    best = (n, i)
        return best


def parse_lines(spec):
    chosen = set()
    for part in spec.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-", 1)
            chosen.update(range(int(a), int(b) + 1))
        else:
            chosen.add(int(part))
    return chosen


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("list", help="verse list, one verse a line")
    parser.add_argument("references", nargs="+", help="reference texts to compare with")
    parser.add_argument("--lines", help="only these line numbers (from 1), e.g. 3,16,80-90")
    parser.add_argument("--min", type=int, default=0, help="print only lines whose longest run has at least N words")
    parser.add_argument("--fail-at", type=int, help="exit 1 when a line shares a run of at least N words")
    args = parser.parse_args(argv)

    try:
        lines = read_text(args.list).splitlines()
        refs = [Reference(path, read_text(path)) for path in args.references]
    except OSError as e:
        print(f"longest_shared_run: {e}", file=sys.stderr)
        return 2
    chosen = parse_lines(args.lines) if args.lines else None

    failed = False
    for number, line in enumerate(lines, start=1):
        if chosen is not None and number not in chosen:
            continue
        text = line.split("/", 1)[0]
        line_words = words(text)
        best_len, best_start, best_ref = 0, 0, "-"
        for ref in refs:
            n, start = ref.longest_run(line_words)
            if n > best_len:
                best_len, best_start, best_ref = n, start, ref.name
        if args.fail_at is not None and best_len >= args.fail_at:
            failed = True
        if best_len >= args.min:
            run = " ".join(line_words[best_start:best_start + best_len])
            print(f"{number}\t{best_len}\t{best_ref}\t{run}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
