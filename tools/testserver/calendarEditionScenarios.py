# Writes the four calendar-edition scenarios of the test server
# (scenario/calendar-winter, -halloween19, -summer19, -xmas18):
#   python3 tools/testserver/calendarEditionScenarios.py tools/testserver/scenario
import json, os, sys

ROOT = sys.argv[1]
OPS = ["bookCompletionRewards", "bookNewRaffle", "buyBooster", "collectSecondaries", "collectWorldEventReward",
       "donate", "exchangeJokers", "openCalendarDoor", "openPlusReward", "participateInWorldEvent",
       "setHideAndSeek", "upgradeSecondaries"]

def doors(theme):
    if theme == "xmas19":
        count, today = 32, 5
    elif theme == "halloween19":
        count, today = 16, 5
    else:
        count, today = 24, 5
    out = []
    multipliers = ["2", "3", "5"]
    for day in range(count):
        bought = day < today
        active = day <= today and not (theme == "xmas19" and day == 31)
        entry = {"day": day, "type": 1, "title": "Door %d" % (day + 1), "prize": str(10 + day) if day % 2 else 10 + day,
                 "active": active, "bought": bought,
                 "reward": {"type": "Raffle", "amount": 1} if day % 5 == 3 else {"type": "chips", "amount": 1000 * (day + 1)}}
        if theme == "halloween19" and day in (3, 7, 11):
            entry["milestone"] = True
            entry["milestoneMultiplier"] = multipliers[(3, 7, 11).index(day)]
        if theme == "summer19":
            # The summer cards name the cities of a route.
            cities = ["Rome", "Nice", "Faro", "Split", "Palma", "Malta", "Corfu", "Ibiza"]
            entry["title"] = cities[day % len(cities)]
        if theme == "halloween19":
            # Bought pumpkins show chips; the locked ones with a ticket show its badge, and the
            # open one holds chips, so buying it asks the server.
            if bought:
                entry["reward"] = {"type": "chips", "amount": 1000 * (day + 1)}
            entry["hasTicketInside"] = entry["reward"]["type"] == "Raffle"
        if theme == "xmas19":
            entry["plusReward"] = {"active": active, "bought": bought and day % 2 == 0, "title": "Plus %d" % (day + 1),
                                   "reward": {"type": "chips", "amount": 2500}}
        out.append(entry)
    if theme == "xmas19":
        # Door 31 first in the list: the door view centres the last open door
        # in list order, and the winter opens door 31 before it is built.
        out.insert(0, out.pop())
    return out, today

def broadcasts(theme, host_page):
    live = {"slug": "draw-now", "session_status": "active", "prestart": "${now-300}", "start": "${now+600}",
            "end": "${now+7800}", "postend": "${now+9000}", "title": "Live draw", "output": {"drawn": [3]},
            "winner": [], "price": 5, "showVideo": True}
    if host_page:
        live["stream_url"] = "https://${host}:${port}/mobile/app/dbc/live.html"
        live["youtube"] = ""
    else:
        live["youtube"] = "dQw4w9WgXcQ"
    later = {"slug": "draw-tomorrow", "session_status": "upcoming", "prestart": "${now+84600}",
             "start": "${now+86400}", "end": "${now+90000}", "postend": "${now+93600}", "title": "Next draw",
             "output": {"drawn": []}, "winner": [], "price": 6, "showVideo": True, "youtube": ""}
    past = {"slug": "draw-yesterday", "session_status": "finished", "prestart": "${now-88200}",
            "start": "${now-86400}", "end": "${now-82800}", "postend": "${now-81000}", "title": "Last draw",
            "output": {"drawn": [0, 1, 2, 3]}, "winner": [], "price": 5, "showVideo": False, "youtube": ""}
    return [live, later, past]  # out of end order

def state(theme, opened=None, every_door=False, booked=False):
    rewards, today = doors(theme)
    for r in rewards:
        if r["day"] == opened or every_door:
            r["bought"] = True
            r["active"] = True
    data = {
        "calendar": {"currentDay": today, "rewards": rewards, "hasBookedCompletionRewards": booked,
                     "completionRewards": [{"type": "chips", "amount": 1000000}]},
        "collectables": {"amount": 120, "progress": 40},
        "plus": {"price": "499", "slug": "dbc-plus-" + theme, "bought": False},
        "broadcasts": broadcasts(theme, theme in ("xmas19", "halloween19")),
        "winners": {"draw-yesterday": [{"config": [0, 1, 2, 3], "avatarData": {"avatarUrl": "", "name": "Lena"}}]},
        "raffles": [{"status": "WON", "config": [0, 1, 2, 3], "broadcast": "draw-yesterday", "matches": [0, 1, 2, 3]},
                    {"status": "active", "config": [3, 1, 4, 1], "broadcast": "draw-now", "matches": [3]},
                    {"status": "expired", "config": [9, 9, 9, 9], "broadcast": "draw-yesterday", "matches": []},
                    {"status": "active", "config": [2, 7, 1, 8], "broadcast": "draw-tomorrow", "matches": []}],
        "raffleConfig": {"draw-yesterday": {"prize": 5, "type": "Raffle"}, "draw-now": {"prize": 5, "type": "Raffle"},
                         "draw-tomorrow": {"prize": 6, "type": "Raffle"}},
        "donations": {"amount": 5400.4, "progress": 0.54} if theme == "xmas18" else False,
        "jokerExchange": [{"amount": 10, "jokers": 1}, {"amount": 30, "jokers": 3}, {"amount": 60, "jokers": 5}],
        "boosters": [{"jokers": 5, "hours": 1}],
    }
    if theme == "xmas19":
        data["secondary"] = {"amountPerHour": 36, "amountPerSecond": 0.01, "collectionBaseAt": "${now-250}",
                             "slots": {"count": 5, "countNextLevel": 8, "couldUpgrade": True, "isMaxed": False,
                                       "upgradeCost": 20}}
        data["hideAndSeek"] = {"draw-now": [3]}
    return data

def dump(value):
    text = json.dumps(value, indent=1)
    # Server times are placeholders the test server fills in, written unquoted.
    import re
    return re.sub(r'"(\$\{now[^}]*\})"', r'\1', text) + "\n"

for theme in ["xmas19", "halloween19", "summer19", "xmas18"]:
    name = "calendar-winter" if theme == "xmas19" else "calendar-" + theme
    folder = os.path.join(ROOT, name)
    os.makedirs(os.path.join(folder, "daily-bonus-calendar"), exist_ok=True)
    with open(os.path.join(folder, "@base.json"), "w") as f:
        f.write('{"base": "default"}\n')
    manager = "dbcxmas19" if theme == "xmas19" else "dbc"
    event = {"slug": "dbc-" + theme, "event_type": "daily-bonus-calendar", "order": 2, "end": "${now+1209600}",
             "outputData": {"manager": manager, "theme": theme, "donation": theme in ("xmas19", "xmas18"),
                            "minigame": theme == "xmas19"}}
    with open(os.path.join(folder, "heartbeat.json"), "w") as f:
        f.write(dump({"@replies": [{"merge": {"events": [event]}}]}))
    _, today = doors(theme)
    for op in ["userInit"] + OPS:
        data = state(theme, today if op == "openCalendarDoor" else None)
        first_generation = theme != "xmas19"
        if op == "bookNewRaffle" and first_generation:
            # The booked ticket joins the player's tickets for the running draw.
            data["raffles"].append({"status": "active", "config": [], "broadcast": "draw-now", "matches": []})
        if op == "bookCompletionRewards" and first_generation:
            data["calendar"]["hasBookedCompletionRewards"] = True
        reply = {"status": 200, "daily-bonus-calendar": {"r": True, "message": "", "data": data}}
        with open(os.path.join(folder, "daily-bonus-calendar", op + ".json"), "w") as f:
            f.write(dump(reply))

# The summer calendar with every door bought and its completion gift still to collect
# (calendar-summer19-gift): chips, loyalty points and a ticket, none of which starts a game.
GIFT = [{"type": "Raffle", "amount": 1}, {"type": "Chips", "amount": 250000}, {"type": "LoyaltyPoints", "amount": 500}]
folder = os.path.join(ROOT, "calendar-summer19-gift")
os.makedirs(os.path.join(folder, "daily-bonus-calendar"), exist_ok=True)
with open(os.path.join(folder, "@base.json"), "w") as f:
    f.write(json.dumps({"base": "calendar-summer19"}) + "\n")
for op, booked in [("userInit", False), ("bookCompletionRewards", True)]:
    data = state("summer19", every_door=True, booked=booked)
    data["calendar"]["completionRewards"] = GIFT
    reply = {"status": 200, "daily-bonus-calendar": {"r": True, "message": "", "data": data}}
    with open(os.path.join(folder, "daily-bonus-calendar", op + ".json"), "w") as f:
        f.write(dump(reply))

# The teaser scenarios (calendar-winter-teasers, calendar-halloween19-teasers):
# the edition's scenario with the card beside the slot, an autostarting help
# layer and a running booster, so the edition scenarios above keep a plain
# lobby and a free booster row.
TEASERS = {"xmas19": ("calendar-winter-teasers", "calendar-winter", "dbcxmas19", None),
           "halloween19": ("calendar-halloween19-teasers", "calendar-halloween19", "dbc", "starter-coins")}
for theme, (name, base, manager, offer) in TEASERS.items():
    folder = os.path.join(ROOT, name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "@base.json"), "w") as f:
        f.write(json.dumps({"base": base}) + "\n")
    source = "daily-bonus-calendar-" + theme
    help_record = {"slug": "dbc-" + theme + "-help", "source": source, "theme": theme, "autostart": True,
                   "multilanguage": True}
    if offer:
        help_record["offer"] = {"slug": offer}
    # Ordered before the synthetic events, so the side bar shows the card first.
    event = {"slug": "dbc-" + theme, "event_type": "daily-bonus-calendar", "order": 1000, "end": "${now+1209600}",
             "outputData": {"manager": manager, "theme": theme, "donation": theme in ("xmas19", "xmas18"),
                            "minigame": theme == "xmas19"},
             "mobileTeasers": {"gameviewteaser": {"slug": "dbc-" + theme, "source": source, "theme": theme},
                               "helpteaser": help_record}}
    with open(os.path.join(folder, "heartbeat.json"), "w") as f:
        f.write(dump({"@replies": [{"merge": {"events": [event]}}]}))
    pushes = [{"afterMs": 500, "event": "u",
               "message": {"target": "user", "type": "user-inventory",
                           "payload": {"available": {},
                                       "active": {"dbc-booster": {"category": "daily-bonus-calendar-booster",
                                                                  "status": 1, "end": "${now+5400}"}}}}}]
    with open(os.path.join(folder, "@pushes.json"), "w") as f:
        f.write(dump(pushes))
    if offer:
        # The event item the help layer's offer names.
        os.makedirs(os.path.join(folder, "shop"), exist_ok=True)
        item = {"id": 9101, "slug": offer, "mobilepriceid": "299", "shoppingCartId": "cart-9101", "amount": 400000,
                "wasAmount": 200000, "extras": [{"type": "loyaltypoints", "amount": 500}]}
        with open(os.path.join(folder, "shop", "initData.json"), "w") as f:
            f.write(dump({"@replies": [{"merge": {"eventShopItems": [item]}}]}))
