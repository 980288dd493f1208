#!/usr/bin/env python3
"""Writes the scene-based menu flow's scenes into assets/scenes/: "Splash",
"GameSelectionScene", "1stTeamSelection", "2ndTeamSelection", "GroupsScene",
"MatchesScene" and "KickOffScene"; and gives tools/menu_scene.py the flow's
root of "MainMenu" (flow_main_menu). Edit here, run `tools/flow_scenes.py`
and `tools/menu_scene.py`, commit all.

Every button is a touchable sprite whose ButtonAction names its role; a tap
event finds it by its object name.
"""
import json
import os

from menu_scene import DARK, GOLD, GREY, WHITE, image, label, obj, picture, rect, text

HERE = os.path.dirname(os.path.abspath(__file__))
STAGES = ["GROUP 1", "GROUP 2", "GROUP 3", "LAST 16", "QUARTER", "SEMI", "FINAL"]
MORE_LINK = "https://pitchside.example.com/games"


def sprite(name, role, pos, size, face, caption=None, font=28, color=DARK, anchor=(0.5, 0.5), link=None):
    """A touchable sprite with a role and press feedback."""
    action = {"type": "ButtonAction", "fields": {"buttonType": role}}
    if link:
        action["fields"]["link"] = link
    kids = [obj(name + "Label", rect(stretch=True), text(caption, font, color))] if caption else []
    return obj(name, rect(pos, size, anchor), image(face), {"type": "Touchable"}, action,
               {"type": "ButtonController"}, children=kids)


def back():
    return sprite("Back", "Back", (56, -52), (64, 64), "menu/icon_back", anchor=(0, 1))


def header(title):
    return label("Title", title, (0, -50), (900, 60), 40, WHITE, anchor=(0.5, 1))


def canvas(*children, background=True):
    kids = []
    if background:
        kids += [obj("Background", rect(stretch=True), image("menu/background", touch=False)),
                 obj("Shade", rect(stretch=True), image(None, "#00000050", touch=False))]
    kids += list(children)
    return {"name": "FlowCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 0}}],
            "children": kids}


def next_button(caption="NEXT"):
    return sprite("Next", "Next", (0, -250), (300, 76), "menu/button_green", caption, color=WHITE)


def quit_dialog(question):
    """Named "QuitDialog": NO_QUIT closes the object of that name."""
    return obj("QuitDialog", rect(stretch=True),
               children=[obj("QuitShade", rect(stretch=True), image(None, "#000000B0")),
                         picture("QuitCard", "menu/panel", (0, 0), (600, 340)),
                         label("QuitQuestion", question, (0, 138), (560, 50), 32, WHITE),
                         label("QuitNote", "See you on the pitch.", (0, 40), (560, 30), 20, GREY),
                         sprite("QuitYes", "YES_QUIT", (-130, -70), (220, 70), "menu/button", "YES"),
                         sprite("QuitNo", "NO_QUIT", (130, -70), (220, 70), "menu/button_dark", "NO", color=WHITE)],
               active=False)


def write(name, objects):
    with open(os.path.join(HERE, "..", "assets", "scenes", name + ".json"), "w") as f:
        f.write(json.dumps({"objects": objects}, indent=1) + "\n")


def splash():
    return [canvas(picture("Logo", "menu/title", (0, 90), (720, 180)),
                   picture("Ball", "menu/ball", (0, -90), (96, 96)),
                   label("Loading", "LOADING...", (0, -170), (500, 44), 28, GREY)),
            {"name": "Splash", "components": [{"type": "Splash"}]}]


def game_selection():
    return [canvas(header("SELECT MODE"),
                   sprite("QuickMatch", "QuickMatch", (-200, 30), (360, 110), "menu/button", "QUICK MATCH", 30),
                   label("QuickNote", "Any two of the cup's 32 nations", (-200, -45), (400, 30), 18, GREY),
                   sprite("InternationalCup", "InternationalCup", (200, 30), (360, 110), "menu/button",
                          "INTERNATIONAL CUP", 25),
                   label("CupNote", "7 matches to the title", (200, -45), (400, 30), 18, GREY),
                   back())]


def team_picker(title, picker, extra=()):
    return [canvas(header(title),
                   picture("Card", "menu/panel", (0, 10), (460, 340)),
                   obj("Flag", rect((0, 50), (256, 160)), image(None, touch=False), {"type": picker}),
                   obj("TeamName", rect((0, -80), (440, 56)), text("", 36, GOLD), {"type": "TeamNameController"}),
                   sprite("PrevTeam", "PrevTeam", (-330, 10), (96, 96), "menu/arrow_left"),
                   sprite("NextTeam", "NextTeam", (330, 10), (96, 96), "menu/arrow_right"),
                   *extra, next_button(), back())]


def first_team():
    return team_picker("CHOOSE YOUR TEAM", "TeamSelectionController")


def second_team():
    mine = [label("YouCaption", "YOU", (-470, 120), (160, 24), 16, GREY),
            obj("YourFlag", rect((-470, 60), (128, 80)), image(None, touch=False), {"type": "flag1script"}),
            obj("YourShirt", rect((-470, -50), (110, 110)), image(None, touch=False), {"type": "teamname_script"})]
    return team_picker("CHOOSE YOUR OPPONENT", "TeamSelectionController2", mine)


def groups():
    cards = []
    for g in range(8):
        letter = "ABCDEFGH"[g]
        x = -405 + (g % 4) * 270
        y = 110 - (g // 4) * 236
        p = "Group" + letter
        rows = [label(p + "Head", "GROUP " + letter, (0, 92), (230, 36), 22, GOLD)]
        for k in range(4):
            team = g * 4 + k
            rows.append(picture(p + "Flag%d" % k, "flag/cup/%d" % team, (-82, 46 - k * 44), (52, 33)))
            rows.append(obj(p + "Name%d" % k, rect((26, 46 - k * 44), (150, 34)), text("", 17, WHITE, "MiddleLeft"),
                            {"type": "TeamNameLabel", "fields": {"cup": True, "team": team}}))
        cards.append(obj(p, rect((x, y), (250, 224)), image("menu/card", touch=False), children=rows))
    return [canvas(header("INTERNATIONAL CUP GROUPS"), *cards,
                   sprite("Next", "Next", (0, -280), (300, 56), "menu/button_green", "CONTINUE", 26, WHITE),
                   back())]


def matches():
    slots = []
    for n in range(7):
        m = "Match%d" % (n + 1)
        kids = [label(m + "Stage", STAGES[n], (0, 92), (136, 30), 17, GOLD if n >= 3 else GREY),
                picture(m + "Flag", "menu/slot_placeholder", (0, 30), (112, 70)),
                label(m + "Name", "", (0, -22), (136, 26), 15, WHITE),
                obj(m + "Score", rect((0, -62), (130, 36)), text("", 24, GOLD),
                    {"type": "MatchGoals", "fields": {"matchnumber": n + 1}})]
        slots.append(obj(m, rect((-420 + n * 140, 30), (136, 230)), image("menu/card", touch=False), children=kids))
    controller = {"type": "MatchesSceneController", "fields": dict(
        [("flag%d" % (n + 1), "Match%dFlag" % (n + 1)) for n in range(7)],
        opponentNames=["Match%dName" % (n + 1) for n in range(7)], quitDialog="QuitDialog")}
    return [canvas(header("YOUR ROAD TO THE FINAL"), *slots,
                   label("GroupNote", "GROUP STAGE", (-280, 180), (400, 30), 18, GREY),
                   label("KnockoutNote", "KNOCKOUT", (210, 180), (560, 30), 18, GOLD),
                   obj("YourFlag", rect((-300, -180), (112, 70)), image(None, touch=False), {"type": "flag1script"}),
                   label("NextCaption", "NEXT OPPONENT", (0, -146), (300, 24), 16, GREY),
                   obj("NextName", rect((0, -190), (440, 56)), text("", 30, GOLD), {"type": "TeamNameController"}),
                   picture("Trophy", "menu/trophy", (300, -180), (72, 90)),
                   sprite("Next", "Next", (0, -272), (300, 64), "menu/button_green", "PLAY", 28, WHITE),
                   back(), quit_dialog("LEAVE THE CUP SCREEN?")),
            {"name": "Cup", "components": [controller]}]


def side_name(name, opponent, pos):
    return obj(name, rect(pos, (360, 44)), text("", 30, GOLD), {"type": "SideName", "fields": {"opponent": opponent}})


def kickoff():
    return [canvas(header("KICK OFF"),
                   picture("Card", "menu/panel", (0, 10), (860, 400)),
                   obj("MyFlag", rect((-250, 90), (200, 125)), image(None, touch=False), {"type": "flag1script"}),
                   obj("OpponentFlag", rect((250, 90), (200, 125)), image(None, touch=False), {"type": "flag2script"}),
                   obj("MyShirt", rect((-250, -70), (150, 150)), image(None, touch=False), {"type": "teamname_script"}),
                   obj("OpponentShirt", rect((250, -70), (150, 150)), image(None, touch=False), {"type": "tnscript"}),
                   side_name("MyName", False, (-250, 175)), side_name("OpponentName", True, (250, 175)),
                   label("Versus", "VS", (0, 90), (120, 80), 56, WHITE),
                   obj("Half", rect((0, -10), (300, 30)), text("", 22, GREY), {"type": "HalfCaption"}),
                   sprite("KickOff", "KickOff", (0, -250), (320, 76), "menu/button_green", "KICK OFF", color=WHITE),
                   back())]


def flow_main_menu():
    """The flow's root of "MainMenu": inactive in the file, turned on when the flow is chosen."""
    icons = [obj("MusicToggle", rect((-150, -200), (72, 72)), image("menu/icon_music_on"), {"type": "Touchable"},
                 {"type": "MusicButton", "fields": {"onTexture": "menu/icon_music_on", "offTexture": "menu/icon_music_off"}}),
             obj("SFXToggle", rect((-50, -200), (72, 72)), image("menu/icon_sound_on"), {"type": "Touchable"},
                 {"type": "SFXButton", "fields": {"onTexture": "menu/icon_sound_on", "offTexture": "menu/icon_sound_off"}}),
             sprite("RateUs", "RateUs", (50, -200), (72, 72), "menu/icon_star"),  # the store-page setting
             sprite("MoreGames", "MoreGames", (150, -200), (72, 72), "menu/icon_more", link=MORE_LINK)]
    return {"name": "FlowMenu", "active": False,
            "components": [{"type": "Canvas", "fields": {"sortingOrder": 0}},
                           {"type": "GUI_MainMenu", "fields": {"quitDialog": "QuitDialog", "btn_no": "QuitNo"}}],
            "children": [obj("FlowShade", rect(stretch=True), image(None, "#00000050", touch=False)),
                         picture("FlowLogo", "menu/title", (0, 150), (600, 150)),
                         sprite("Play", "Play", (0, -10), (340, 96), "menu/button", "PLAY", 40),
                         *icons, quit_dialog("QUIT THE GAME?")]}


SCENES = {"Splash": splash, "GameSelectionScene": game_selection, "1stTeamSelection": first_team,
          "2ndTeamSelection": second_team, "GroupsScene": groups, "MatchesScene": matches, "KickOffScene": kickoff}


def main():
    for name, build in SCENES.items():
        write(name, build())


if __name__ == "__main__":
    main()
