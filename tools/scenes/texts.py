"""The scene scripts' side of the text tables (assets/texts/, see its README.md): a scene
names the key of its words, never the words, and the game looks the key up in the table of
the family's language when the scene loads.

    text_fields("selection.title")  ->  {"key": "selection.title"}
    text_fields("7")                ->  {"text": "7"}     digits and signs need no key

A string with letters that is not a key of the English table stops the script, so a word
cannot slip into a scene untranslated; a single letter (a keyboard's key) passes as itself.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ENGLISH = os.path.join(ROOT, "assets", "texts", "en.txt")

_keys = None


def keys():
    """The keys of the English table, which every other table follows."""
    global _keys
    if _keys is None:
        _keys = set()
        with open(ENGLISH, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#") and "=" in line:
                    _keys.add(line.split("=", 1)[0].strip())
    return _keys


def key(k):
    """A key that must be in the table (for lists of keys a script hands to code)."""
    if k not in keys():
        raise SystemExit("texts: \"%s\" is not a key of assets/texts/en.txt" % k)
    return k


def text_fields(t):
    """The Text component's "key" or "text" for `t`: a key of the table, or words-free."""
    if t in keys():
        return {"key": t}
    if len(t) > 1 and any(c.isalpha() for c in t):
        raise SystemExit("texts: \"%s\" is words, not a key of assets/texts/en.txt: add it "
                         "there (and to the other languages) and name its key" % t)
    return {"text": t}
