#!/usr/bin/env python3
"""Writes assets/scenes/MatchScene.stats.json: the statistics tables of the
match HUD's half-time and full-time panels.

Each table is the teams' names over two columns, then one striped row per
figure: the human side's value, the label (StatsPanel writes the labels and
values), the computer side's. Edit here, run `tools/stats_panels.py`, commit
both. Positions are canvas units from the panel's centre (MatchScene.hud.json
sizes the panels 600 x 510). On a 4:3 screen the on-screen stick covers
the panel's lower left corner: the table stays clear of it.
"""
import json
import os

WHITE, GOLD, LABEL = "#FFFFFF", "#FFD84A", "#B8C4E0"
ROWS = 7                      # kStatsRows in src/match/StatsSheet.cpp
NAMES_Y = 55                  # the teams' names, under their flags
FIRST_ROW_Y, ROW_STEP = 17, 28
VALUE_X, STRIPE_W = 140, 380
PANELS = {"HalfTime": "HUD/HalfTimePanel", "FullTime": "HUD/FullTimePanel"}


def rect(pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                 "pivot": [0.5, 0.5], "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def text(size, color, alignment="MiddleCenter"):
    return {"type": "Text", "fields": {"text": "", "fontSize": size, "color": color, "alignment": alignment,
                                        "bold": True, "wrap": False}}


def label(name, parent, pos, size, font, color):
    return {"name": name, "parent": parent, "components": [rect(pos, size), text(font, color)]}


def panel(prefix, parent):
    objects = [
        label(prefix + "HomeName", parent, (-180, NAMES_Y), (240, 30), 20, GOLD),
        label(prefix + "AwayName", parent, (180, NAMES_Y), (240, 30), 20, GOLD),
    ]
    home, labels, away = [], [], []
    for i in range(ROWS):
        y = FIRST_ROW_Y - i * ROW_STEP
        # Every other row on a light band, so the eye follows a row across.
        alpha = 0.10 if i % 2 == 0 else 0.04
        objects.append({"name": f"{prefix}StatsRow{i}", "parent": parent, "components": [
            rect((0, y), (STRIPE_W, ROW_STEP - 2)),
            {"type": "Image", "fields": {"color": [1, 1, 1, alpha], "raycastTarget": False}}]})
        for column, x, font, color, names in (("Home", -VALUE_X, 24, WHITE, home), ("Label", 0, 17, LABEL, labels),
                                               ("Away", VALUE_X, 24, WHITE, away)):
            name = f"{prefix}Stats{column}{i}"
            objects.append(label(name, parent, (x, y), (200 if column == "Label" else 80, ROW_STEP), font, color))
            names.append(name)
    attach = {"object": parent, "components": [{"type": "StatsPanel", "fields": {
        "homeName": prefix + "HomeName", "awayName": prefix + "AwayName",
        "homeValues": home, "labels": labels, "awayValues": away}}]}
    return objects, attach


def main():
    objects, attach = [], []
    for prefix, parent in PANELS.items():
        o, a = panel(prefix, parent)
        objects += o
        attach.append(a)
    out = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "MatchScene.stats.json")
    with open(out, "w") as f:
        f.write('{\n  "objects": [\n')
        f.write(",\n".join("    " + json.dumps(o) for o in objects))
        f.write('\n  ],\n  "attach": [\n')
        f.write(",\n".join("    " + json.dumps(a) for a in attach))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
