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
            cities = ["Rom", "Nizza", "Faro", "Split", "Palma", "Malta", "Korfu", "Ibiza"]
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

# The first generation's draws per theme: drawn entries (halloween19 symbol
# strings, summer19 digit strings, xmas18 numbers 1 to 49), tickets of every
# status for the three draws and winners with avatars of the test server
# (one without a scheme, one without avatar data).
CLASSIC_RAFFLES = {
    "halloween19": (["3"], ["0123", "4567", "8012", "3456", "7801"],
                    [("WON", [0, 1, 2, 3], "draw-yesterday", [0, 1, 2, 3]), ("expired", [8, 8, 7, 6], "draw-yesterday", []),
                     ("active", [3, 1, 4, 1], "draw-now", [3]), ("expired", [5, 5, 5, 5], "draw-now", []),
                     ("active", [2, 7, 1, 8], "draw-tomorrow", [])],
                    [[0, 1, 2, 3], [4, 5, 6, 7]]),
    "summer19": (["12"], ["12345", "67890", "13579", "24680", "11223"],
                 [("WON", [1, 2, 3, 4, 5], "draw-yesterday", [1, 2, 3, 4, 5]), ("expired", [9, 9, 9, 9, 9], "draw-yesterday", []),
                  ("active", [1, 2, 7, 7, 7], "draw-now", [1, 2]), ("expired", [3, 3, 3, 3, 3], "draw-now", []),
                  ("active", [2, 7, 1, 8, 2], "draw-tomorrow", [])],
                 [[1, 2, 3, 4, 5], [6, 7, 8, 9, 0]]),
    "xmas18": ([17, 30], [17, 30, 41, 5, 9, 12],
               [("WON", [3, 17, 22, 30, 41, 48], "draw-yesterday", [17, 30, 41]),
                ("expired", [1, 2, 4, 6, 8, 10], "draw-yesterday", []),
                ("active", [17, 30, 33, 40, 44, 49], "draw-now", [17, 30]), ("WON", [5, 9, 11, 13, 15, 19], "draw-now", []),
                ("active", [7, 14, 21, 28, 35, 42], "draw-tomorrow", [])],
               [[3, 17, 22, 30, 41, 48], [5, 9, 12, 17, 30, 41]]),
}

def classic_raffles(data, theme):
    now, done, tickets, winners = CLASSIC_RAFFLES[theme]
    for b in data["broadcasts"]:
        if b["slug"] == "draw-now":
            b["output"] = {"drawn": now}
        if b["slug"] == "draw-yesterday":
            b["output"] = {"drawn": done}
    data["winners"] = {"draw-yesterday": [
        {"config": winners[0], "avatarData": {"avatarUrl": "https://${host}:${port}/avatars/1.png", "name": "Lena"}},
        {"config": winners[1], "avatarData": {"avatarUrl": "//${host}:${port}/avatars/2.png", "name": "Tom"}},
        {"config": winners[1][::-1]}]}
    data["raffles"] = [{"status": s, "config": c, "broadcast": b, "matches": m} for s, c, b, m in tickets]

def state(theme, opened=None, every_door=False, booked=False, ticket_bought=False):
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
        # The winter's live view shows each draw's prize beside its drawn symbols.
        for slug, prize in [("draw-yesterday", ("bike", "Ein Winterrad")), ("draw-now", ("tablet", "Ein Tablet")),
                            ("draw-tomorrow", ("trip", "Ein Wochenendtrip"))]:
            data["raffleConfig"][slug]["prizes"] = [{"slug": prize[0], "title": prize[1]}]
    if theme in CLASSIC_RAFFLES:
        classic_raffles(data, theme)
        if ticket_bought:
            # The ticket just bought for tomorrow's draw.
            data["raffles"].append(dict(data["raffles"][-1]))
    if theme == "xmas19":
        data["secondary"] = {"amountPerHour": 36, "amountPerSecond": 0.01, "collectionBaseAt": "${now-250}",
                             "slots": {"count": 5, "countNextLevel": 8, "couldUpgrade": True, "isMaxed": False,
                                       "upgradeCost": 20}}
        data["hideAndSeek"] = {"draw-now": [3]}
    return data

# The calendars' draws fall "today" and "tomorrow" by the date of the server's clock, so the
# edition scenarios run on a clock that starts at noon (2026-12-15 12:00 UTC) whatever the
# hour: a draw ten minutes ahead never lands on the next day. The heartbeat's time gives the
# app that clock.
CLOCK_START = 1797336000

def write_clock(folder):
    with open(os.path.join(folder, "@clock.json"), "w") as f:
        f.write(json.dumps({"start": CLOCK_START}) + "\n")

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
    if theme in ("summer19", "xmas18"):
        # The card beside a slot, ordered before the synthetic events so the side bar shows it
        # first; the other two editions show theirs in their teaser scenarios.
        event["order"] = 1000
        event["mobileTeasers"] = {"gameviewteaser": {"slug": "dbc-" + theme, "source": "daily-bonus-calendar-" + theme,
                                                     "theme": theme}}
    write_clock(folder)
    with open(os.path.join(folder, "heartbeat.json"), "w") as f:
        f.write(dump({"@replies": [{"merge": {"time": "${now}", "events": [event]}}]}))
    _, today = doors(theme)
    for op in ["userInit"] + OPS:
        data = state(theme, today if op == "openCalendarDoor" else None, ticket_bought=op == "bookNewRaffle")
        if op == "bookCompletionRewards" and theme != "xmas19":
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
