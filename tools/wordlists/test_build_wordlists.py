#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
"""The generator's reviewed decisions: every candidate that a rule proposes
must be decided in its curated list, or the generator stops.  Runs without
the sources (they are only needed for a full build)."""

import contextlib
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_wordlists as B  # noqa: E402


def stops(call):
    """The message the generator stops with, or None when it goes on."""
    err = io.StringIO()
    try:
        with contextlib.redirect_stderr(err):
            call()
    except SystemExit as e:
        if e.code != 1:
            raise
        return err.getvalue()
    return None


class ReviewedDecisions(unittest.TestCase):

    def test_undecided_truncation_stops(self):
        message = stops(lambda: B.truncations_decided({"zapl", "zapla"}))
        self.assertIn("truncations not reviewed", message)
        self.assertIn("zapl", message)

    def test_decided_truncations(self):
        voc = {"val", "valle", "vala", "bar", "bara", "casa"}
        self.assertEqual(B.truncations_decided(voc), {"val"})

    def test_undecided_future_stem_stops(self):
        verbs = {"zappere": {"ind": {"fut": {"P1": "zapremo"}}}}
        voc = {"zapperò", "zaprò"}
        message = stops(lambda: B.invented_futures(voc, [], verbs, set(),
                                                   set(), {}))
        self.assertIn("future stems not reviewed", message)
        self.assertIn("zapper", message)

    def test_invented_future_goes_unless_both_spellings_hold_it(self):
        voc = {"vederò", "vedrò", "vederai", "vedere"}
        verbs = {"vedere": {"ind": {"fut": {"P1": "vedremo"}}}}
        out = B.invented_futures(voc, [], verbs, {"vederai"}, {"vederai"}, {})
        self.assertEqual(out, {"vederò"})

    def test_undecided_accentless_spelling_stops(self):
        voc = {"zappo", "zappò"}
        lists = [["zappo", "zappò"], []]
        message = stops(lambda: B.build_frequency(voc, lists, [], set(), {},
                                                  {}))
        self.assertIn("accentless spellings not reviewed", message)
        self.assertIn("zappo", message)

    def test_accentless_spelling_lends_its_place(self):
        voc = {"così", "cosi", "casa"}
        lists = [["cosi", "casa", "così"], []]
        rank, lent = B.build_frequency(voc, lists, [], set(),
                                       {"cosi": "lends"}, {})
        self.assertEqual(lent, {"cosi": "così"})
        self.assertNotIn("cosi", rank)
        self.assertLess(rank["così"], rank["casa"])

    def test_everyday_form_takes_its_anchor(self):
        voc = {"piove", "nevica"}
        rank, _ = B.build_frequency(voc, [["piove"], []], [], set(), {},
                                    {"nevica": "piove"})
        self.assertEqual(rank["nevica"], rank["piove"])

    def test_stressed_spelling(self):
        self.assertEqual(B.stressed_spelling(
            "ancora", "((a n) 0) ((k o1) 1) ((r a) 0)"), "ancóra")
        self.assertEqual(B.stressed_spelling(
            "ancora", "((a1 n) 1) ((k o) 0) ((r a) 0)"), "àncora")


if __name__ == "__main__":
    unittest.main()
