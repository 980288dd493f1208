#!/usr/bin/env python3
"""Writes assets/scenes/MainMenu.json: the panel menu's layout.

The menu is many near-identical buttons and labels; this keeps their look in
one place. Edit here, run `tools/menu_scene.py`, commit both.
Canvas units: 640 high, as wide as the screen's shape (1138 at 16:9).
"""
import json
import os

WHITE, GOLD, DARK, GREY = "#FFFFFF", "#FFD84A", "#14182A", "#B8C4D8"
MENU = "Menu"  # the object carrying Guimanager


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "pivot": list(pivot), "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def image(texture=None, color=None, touch=True):
    f = {}
    if texture:
        f["texture"] = texture
    if color:
        f["color"] = color
    if not touch:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def text(s, size=24, color=WHITE, align="MiddleCenter", bold=True, wrap=False):
    return {"type": "Text", "fields": {"text": s, "fontSize": size, "color": color, "alignment": align,
                                       "bold": bold, "wrap": wrap}}


def obj(name, *components, children=(), active=True):
    o = {"name": name, "components": list(components)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def label(name, s, pos, size=(400, 40), font=24, color=WHITE, anchor=(0.5, 0.5), align="MiddleCenter", bold=True):
    return obj(name, rect(pos, size, anchor), text(s, font, color, align, bold))


def picture(name, texture, pos, size, anchor=(0.5, 0.5), touch=False):
    return obj(name, rect(pos, size, anchor), image(texture, touch=touch))


def call(method, argument=None, target=MENU, component="Guimanager"):
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, caption, method, pos, size=(300, 76), face="menu/button", font=28, color=DARK,
           anchor=(0.5, 0.5), active=True, target=MENU, component="Guimanager"):
    kids = [obj(name + "Label", rect(stretch=True), text(caption, font, color))] if caption else []
    return obj(name, rect(pos, size, anchor), image(face),
               {"type": "Button", "fields": {"onClick": [call(method, target=target, component=component)]}},
               children=kids, active=active)


def icon(name, texture, method, pos, size=72, anchor=(0.5, 0.5), active=True, caption=None):
    kids = [label(name + "Caption", caption, (0, -size / 2 - 14), (160, 24), 15, GREY)] if caption else []
    b = obj(name, rect(pos, (size, size), anchor), image(texture),
            {"type": "Button", "fields": {"onClick": [call(method)]}}, children=kids, active=active)
    return b


def back_button():
    return icon("Back", "menu/icon_back", "Back", (56, -52), 64, anchor=(0, 1))


def header(title):
    return label("Title", title, (0, -50), (900, 60), 40, WHITE, anchor=(0.5, 1))


def panel(name, title, *children, active=False, back=True):
    kids = [header(title)] if title else []
    kids += list(children)
    if back:
        kids.append(back_button())
    p = obj(name, rect(stretch=True), children=kids, active=active)
    return p


def uniquify(node, prefix):
    """Children get their panel's name in front, so every name is unique."""
    for child in node.get("children", []):
        if not child["name"].startswith(prefix):
            child["name"] = prefix + child["name"]
        uniquify(child, prefix)
    return node


def team_picker(name, title, flag, country, prev, nxt, confirm):
    return panel(name, title,
                 picture("Card", "menu/panel", (-190, 0), (420, 330), touch=False),
                 picture(flag, None, (-190, 40), (256, 160)),
                 label(country, "", (-190, -90), (400, 56), 36, GOLD),
                 icon("Prev", "menu/arrow_left", prev, (-420, 0), 96),
                 icon("Next", "menu/arrow_right", nxt, (420, 0), 96),
                 button("Confirm", "NEXT", confirm, (0, -200), (300, 76), "menu/button_green", color=WHITE))


def groups_overview():
    cards = []
    for g in range(8):
        letter = "ABCDEFGH"[g]
        x = -405 + (g % 4) * 270
        y = 116 - (g // 4) * 244
        rows = [label("Head", "GROUP " + letter, (0, 92), (230, 36), 22, GOLD)]
        for k in range(4):
            team = g * 4 + k
            rows.append(picture("Flag%d" % k, "flag/cup/%d" % team, (-82, 46 - k * 44), (52, 33)))
            rows.append(obj("Name%d" % k, rect((26, 46 - k * 44), (150, 34)), text("", 17, WHITE, "MiddleLeft"),
                            {"type": "TeamNameLabel", "fields": {"cup": True, "team": team}}))
        card = obj("Group" + letter, rect((x, y), (250, 232)), image("menu/card", touch=False), children=rows)
        cards.append(uniquify(card, "Group" + letter))
    return panel("GroupsPanel", "INTERNATIONAL CUP GROUPS", *cards,
                 button("Confirm", "CONTINUE", "GroupsSelected", (0, -284), (300, 56), "menu/button_green",
                        font=26, color=WHITE))


STAGES = ["GROUP 1", "GROUP 2", "GROUP 3", "LAST 16", "QUARTER", "SEMI", "FINAL"]


def cup_panel():
    slots = []
    for n in range(7):
        x = -420 + n * 140
        y = 30
        kids = [label("Stage", STAGES[n], (0, 92), (136, 30), 17, GOLD if n >= 3 else GREY),
                picture("Flag", "menu/slot_placeholder", (0, 30), (112, 70)),
                label("Name", "", (0, -22), (136, 26), 15, WHITE),
                obj("Score", rect((0, -62), (130, 36)), text("", 24, GOLD), {"type": "MatchGoals", "fields": {"matchnumber": n + 1}})]
        slot = obj("Match%d" % (n + 1), rect((x, y), (136, 230)), image("menu/card", touch=False), children=kids)
        slots.append(uniquify(slot, "Match%d" % (n + 1)))
    gm = {"type": "GroupMatches", "fields": dict(
        [("flag%d" % (n + 1), "CupMatch%dFlag" % (n + 1)) for n in range(7)],
        opponentNames=["CupMatch%dName" % (n + 1) for n in range(7)],
        placeholder="menu/slot_placeholder", guimanager=MENU)}
    p = panel("CupPanel", "YOUR ROAD TO THE FINAL", *slots,
              picture("Trophy", "menu/trophy", (0, -175), (96, 120)),
              label("GroupNote", "GROUP STAGE", (-280, 180), (400, 30), 18, GREY),
              label("KnockoutNote", "KNOCKOUT", (210, 180), (560, 30), 18, GOLD),
              button("Play", "PLAY", "Tournmentkickoff", (0, -272), (300, 64), "menu/button_green", font=28, color=WHITE))
    p["components"].append(gm)
    return p


def main_panel():
    return panel("MainPanel", None,
                 picture("Logo", "menu/title", (0, 150), (600, 150)),
                 button("Play", "PLAY", "play", (0, -10), (340, 96), font=40),
                 icon("Settings", "menu/icon_settings", "setting", (-210, -190), 72, caption="SETTINGS"),
                 icon("Rate", "menu/icon_star", "RateUs", (-70, -190), 72, caption="RATE US"),
                 icon("More", "menu/icon_more", "More", (70, -190), 72, caption="MORE GAMES"),
                 icon("Exit", "menu/icon_exit", "exit", (210, -190), 72, caption="EXIT"),
                 active=True, back=False)


def mode_panel():
    return panel("ModePanel", "SELECT MODE",
                 button("Quick", "QUICK MATCH", "QuickGame", (-200, 30), (360, 110), font=30),
                 label("QuickNote", "Any two of 52 nations", (-200, -45), (360, 30), 18, GREY),
                 button("Cup", "INTERNATIONAL CUP", "InternationalMatch", (200, 30), (360, 110), font=28),
                 label("CupNote", "32 teams, 7 matches to the title", (200, -45), (400, 30), 18, GREY),
                 button("Continue", "CONTINUE CUP", "ContinueCup", (0, -160), (360, 80), "menu/button_green",
                        color=WHITE, active=False))


def kickoff_panel():
    return panel("KickOffPanel", "KICK OFF",
                 picture("Card", "menu/panel", (0, 10), (860, 400)),
                 obj("MyFlagView", rect((-250, 90), (200, 125)), image(None, touch=False),
                     {"type": "MirrorImage", "fields": {"source": "PlayerTeamMyFlag"}}),
                 obj("OpponentFlagView", rect((250, 90), (200, 125)), image(None, touch=False),
                     {"type": "MirrorImage", "fields": {"source": "OpponentFlag"}}),
                 picture("MyJersey", None, (-250, -60), (150, 150)),
                 picture("OpponentJersey", None, (250, -60), (150, 150)),
                 label("MyName", "", (-250, 175), (360, 44), 30, GOLD),
                 label("OpponentName", "", (250, 175), (360, 44), 30, GOLD),
                 label("Versus", "VS", (0, 90), (120, 80), 56, WHITE),
                 label("TimeCaption", "KICK-OFF", (0, 10), (200, 24), 15, GREY),
                 label("Time", "", (0, -14), (200, 30), 24, WHITE),
                 label("SeasonCaption", "SEASON", (0, -48), (200, 24), 15, GREY),
                 label("Season", "", (0, -72), (200, 30), 24, WHITE),
                 label("WeatherCaption", "WEATHER", (0, -106), (200, 24), 15, GREY),
                 label("Weather", "", (0, -130), (200, 30), 24, WHITE),
                 button("Go", "KICK OFF", "kickoff", (0, -250), (320, 76), "menu/button_green", color=WHITE))


DIFFICULTIES = [("Easy", "EASY", "easy"), ("Normal", "NORMAL", "normal"), ("Hard", "HARD", "hard")]
HALF_LENGTHS = [("Half2", "2 MIN", "2"), ("Half45", "4.5 MIN", "4.5"), ("Half9", "9 MIN", "9")]


def choice_row(caption_name, caption, y, choices, method):
    """A caption and one button per choice; MatchSettingsPanel lights the chosen one."""
    kids = [label(caption_name, caption, (-160, y), (240, 40), 24, WHITE, align="MiddleLeft")]
    for k, (name, text_, argument) in enumerate(choices):
        b = button(name, text_, method, (-10 + k * 110, y), (104, 46), "menu/button_dark", font=18, color=WHITE,
                   target="SettingsLinks", component="MatchSettingsPanel")
        b["components"][-1]["fields"]["onClick"][0]["argument"] = argument
        kids.append(b)
    return kids


def settings_panel():
    def link(name, caption, method, x, face="menu/button_dark", color=WHITE, target=MENU, component="Guimanager"):
        return button(name, caption, method, (x, -206), (186, 56), face, font=19, color=color, target=target,
                      component=component)
    # Right of centre: the medium-rectangle ad shown with this panel sits at the bottom left.
    body = obj("Body", rect((90, -24), (640, 540)), children=[
              picture("Card", "menu/panel", (0, 0), (640, 540)),
              label("SoundCaption", "SOUND", (-160, 140), (240, 40), 28, WHITE, align="MiddleLeft"),
              icon("SoundOn", "menu/icon_sound_on", "soundOff", (210, 140), 60),
              icon("SoundOff", "menu/icon_sound_off", "soundOn", (210, 140), 60, active=False),
              label("MusicCaption", "MUSIC", (-160, 78), (240, 40), 28, WHITE, align="MiddleLeft"),
              icon("MusicOn", "menu/icon_music_on", "musicOff", (210, 78), 60),
              icon("MusicOff", "menu/icon_music_off", "musicOn", (210, 78), 60, active=False),
              label("FpsCaption", "FPS COUNTER", (-160, 16), (240, 40), 24, WHITE, align="MiddleLeft"),
              button("Fps", "", "ToggleFPS", (210, 16), (108, 46), "menu/button_dark", target="SettingsLinks",
                     component="FPSSetting"),
              label("FpsState", "OFF", (210, 16), (108, 46), 22, GOLD),
              *choice_row("DifficultyCaption", "DIFFICULTY", -48, DIFFICULTIES, "ChooseDifficulty"),
              *choice_row("HalfCaption", "HALF LENGTH", -112, HALF_LENGTHS, "ChooseHalfLength"),
              link("Rate", "RATE US", "RateUs", -196, "menu/button", DARK),
              link("Share", "SHARE", "OnAndroidTextSharingClick", 0, target="SettingsLinks",
                   component="ShareAndRate"),
              link("Policy", "PRIVACY", "Policy", 196)])
    p = panel("SettingsPanel", "SETTINGS", body)
    p["children"].append({"name": "SettingsLinks", "components": [
        {"type": "ShareAndRate", "fields": {"subject": "Pitchside"}},
        {"type": "FPSSetting", "fields": {"stateLabel": "SettingsFpsState"}},
        {"type": "MatchSettingsPanel", "fields": {
            "difficultyButtons": ["Settings" + name for name, _, _ in DIFFICULTIES],
            "halfLengthButtons": ["Settings" + name for name, _, _ in HALF_LENGTHS],
            "chosenFace": "menu/button", "otherFace": "menu/button_dark", "chosenText": DARK, "otherText": WHITE}}]})
    return p


def dialog(name, title, note, yes_method, yes="YES", no="NO"):
    return panel(name, None,
                 obj("Shade", rect(stretch=True), image(None, "#000000B0")),
                 picture("Card", "menu/panel", (0, 0), (600, 340)),
                 label("Question", title, (0, 138), (560, 50), 32, WHITE),
                 label("Note", note, (0, 40), (560, 30), 20, GREY),
                 button("Yes", yes, yes_method, (-130, -70), (220, 70), "menu/button", font=28),
                 button("No", no, "Back", (130, -70), (220, 70), "menu/button_dark", font=28, color=WHITE),
                 back=False)


def loading_panel():
    return panel("LoadingPanel", None,
                 obj("Shade", rect(stretch=True), image(None, "#000000C8")),
                 picture("Ball", "menu/ball", (0, 40), (110, 110)),
                 label("Text", "LOADING...", (0, -60), (500, 50), 34, WHITE),
                 label("Tip", "Hold SHOOT longer for a harder shot", (0, -110), (700, 30), 20, GREY),
                 back=False)


def scene():
    panels = [main_panel(), mode_panel(),
              team_picker("PlayerTeamPanel", "CHOOSE YOUR TEAM", "MyFlag", "MyCountryName",
                          "preMyteam", "nextMyteam", "NextteamSelection"),
              team_picker("OpponentPanel", "CHOOSE YOUR OPPONENT", "OpponentFlag", "OpponentCountryName",
                          "preOppteam", "nextOppteam", "NextGame"),
              groups_overview(), cup_panel(), kickoff_panel(), settings_panel(),
              dialog("ExitPanel", "QUIT THE GAME?", "See you on the pitch.", "Yes"),
              dialog("AbandonPanel", "ABANDON YOUR CUP?", "The matches played so far will be lost.", "AbandonCup"),
              loading_panel()]
    for p in panels:
        uniquify(p, p["name"].replace("Panel", ""))
    return panels


PHYSICS = {"BoxCollider", "CapsuleCollider", "SphereCollider", "Rigidbody"}
STAGE_OBJECTS = ["Directional Light", "Pitch", "Stadium", "PlayerGoal", "OpponentGoal", "CrowdNorthWest",
                 "CrowdNorthEast", "CrowdWest", "CrowdEast", "CrowdSouth"]
PLAYERS = {"CelebrationPlayerHome": ("MenuPlayerHome", [-1.6, 0, -30]),
           "CelebrationPlayerAway": ("MenuPlayerAway", [1.6, 0, -30])}


def strip(o, rename=None):
    """A copy of a match object for looking at only: no bodies or colliders."""
    o = json.loads(json.dumps(o))
    def walk(n):
        n["components"] = [c for c in n.get("components", []) if c["type"] not in PHYSICS]
        if rename and "id" in n:
            n["id"] = n["id"].replace(rename[0], rename[1])
        n["children"] = [walk(c) for c in n.get("children", [])]
        if not n["children"]:
            del n["children"]
        return n
    return walk(o)


def stage():
    """The stadium and two players from the match scene, and the camera that shows them."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "assets", "scenes", "MatchScene.json")) as f:
        match = json.load(f)
    out = [{"name": "MatchArt", "components": [{"type": "MatchArt"}]}]
    for o in match["objects"]:
        if o["name"] in STAGE_OBJECTS:
            out.append(strip(o))
        elif o["name"] in PLAYERS:
            name, at = PLAYERS[o["name"]]
            p = strip(o, (o["name"], name))
            p["name"], p["id"], p["position"] = name, name, at
            out.append(p)
    out.append({"name": "Main Camera", "tag": "MainCamera", "position": [-16, 13, -31], "rotation": [18, 28, 0],
                "components": [{"type": "Camera", "fields": {"fieldOfView": 40.0, "farClipPlane": 800}},
                               {"type": "MenuStage", "fields": {"guimanager": MENU, "homePlayer": "MenuPlayerHome",
                                                                "awayPlayer": "MenuPlayerAway"}}]})
    return out


def main():
    panels = scene()
    names = {}

    def index(n, path):
        if n["name"] in names:
            raise SystemExit("menu_scene: two objects named " + n["name"])
        names[n["name"]] = path
        for ch in n.get("children", []):
            index(ch, path + "/" + ch["name"])
    for p in panels:
        index(p, "MenuCanvas/" + p["name"])

    gm = {"LoadingPanel": "LoadingPanel", "modepanel": "ModePanel", "Settingpanel": "SettingsPanel",
          "ExitPanel": "ExitPanel", "mainpanel": "MainPanel", "firstTeamselection": "PlayerTeamPanel",
          "secondTeamselection": "OpponentPanel", "kickoffpanel": "KickOffPanel",
          "TournmentTotalGroups": "GroupsPanel", "TournmenmtMatchGroups": "CupPanel",
          "abandonPanel": "AbandonPanel", "continueCup": "ModeContinue",
          "soundon": "SettingsSoundOn", "soundoff": "SettingsSoundOff",
          "musicon": "SettingsMusicOn", "musicoff": "SettingsMusicOff",
          "Myflag": "PlayerTeamMyFlag", "OpponentFlag": "OpponentFlag",
          "myjersey": "KickOffMyJersey", "opponentjersey": "KickOffOpponentJersey",
          "mycountryname": "PlayerTeamMyCountryName", "opponentcountryname": "OpponentCountryName",
          "mycountryname2": "KickOffMyName", "opponentcountryname2": "KickOffOpponentName",
          "time": "KickOffTime", "season": "KickOffSeason", "weather": "KickOffWeather",
          "moreLink": "https://pitchside.example.com/games",
          "policyLink": "https://pitchside.example.com/privacy"}
    from flow_scenes import flow_main_menu
    # Both menus live here; the setting "menuFlow" picks the one that runs.
    roots = {"name": "MenuFlowRoots", "components": [{"type": "MenuFlowRoots", "fields": {
        "panelRoots": ["Menu", "MenuCanvas"], "sceneRoots": ["FlowMenu"]}}]}
    doc = {"objects": [roots] + stage() + [
        {"name": "Menu", "components": [{"type": "Guimanager", "fields": gm}]},
        {"name": "MenuCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 0}}],
         "children": [obj("Shade", rect(stretch=True), image(None, "#00000050", touch=False))] + panels},
        flow_main_menu(),
    ]}
    text_out = json.dumps(doc, indent=1)
    # Every object the menu controller names must exist (the links are not objects).
    for key, needed in gm.items():
        if not key.endswith("Link") and needed not in names:
            raise SystemExit("menu_scene: " + key + " names no object " + needed)
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "assets", "scenes", "MainMenu.json"), "w") as f:
        f.write(text_out + "\n")


if __name__ == "__main__":
    main()
