# Writes the scenarios of the older scrapbook editions (scenario/scrapbook-<edition>), each the
# scrapbook scenario with that edition's collection running:
#   python3 tools/testserver/scrapbookEditionScenarios.py tools/testserver/scenario
# Every edition has the same three events, so one run plays them all
# (tests/runs/scrapbook-editions): the collection with its lobby teaser "album" and its panel beside
# a slot, a lobby teaser "album-winners" opening the winners of the collection, and the live-raffle
# reminder whose banner opens the live raffle with the player's tickets.
import json, os, sys

ROOT = sys.argv[1]

# scenario name: (event slug, the collection's slug, its id, the panel beside a slot)
EDITIONS = {
    "carnival2019": ("carnival2019", "carnival2019-prizes", 21, "carnival2019"),
    "easter2017": ("easter2017", "easter2017-prizes", 9, "default"),
    "halloween2016": ("halloween2016", "halloween2016-mobile", 5, "default"),
    "halloween2017": ("halloween2017", "halloween2017-prizes", 14, "default"),
    "karneval2017": ("karneval2017", "carnival2017", 7, "default"),
    "newyear2016": ("newyear2016", "silvester2016", 6, "default"),
    "oktoberfest2017": ("oktoberfest2017", "oktober2017", 16, "default"),
    "oktoberfest2018": ("oktoberfest2018", "oktober2018-prizes", 18, "oktoberfest2018"),
    "wm2018": ("wm2018", "wm2018-prizes", 17, "default"),
    "zurizuvediv": ("zurizuvediv", "zurizuvediv-prizes", 12, "default"),
}

STREAM = "https://${host}:${port}/mobile/app/dbc/live.html"


def heartbeat(slug, collection, cid, panel):
    events = [
        {"slug": slug, "event_type": "scrapbook", "order": 60, "end": "@END@",
         "settings": {"collectionId": cid, "themeVersion": collection},
         "outputData": {"event_implement_version": 2, "assetload_version": 1, "spinpoint_icon": "carnival_item_id_"},
         "mobileTeasers": {
             "lobbyteaser": {"slug": "album", "source": "default", "action": "scrapbook"},
             "gameviewteaser": {"slug": slug, "source": panel},
         }},
        {"slug": "album-winners", "event_type": "scrapbook-teasers", "order": 59, "end": "@END@",
         "mobileTeasers": {
             "lobbyteaser": {"slug": "album-winners", "source": "default", "action": "scrapbookwinnersdirect",
                             "param": slug},
         }},
        {"slug": "album-live", "event_type": "scrapbook-livestream", "order": 58, "end": "@END@",
         "outputData": {"manager": "livestreamTimer", "livestream": STREAM, "theme": "album"}},
    ]
    text = json.dumps({"@replies": [{"merge": {"events": events}}]}, indent=1)
    return text.replace('"@END@"', "${now+1209600}") + "\n"


def main():
    for name, (slug, collection, cid, panel) in EDITIONS.items():
        folder = os.path.join(ROOT, "scrapbook-" + name)
        os.makedirs(os.path.join(folder, "scrapbook"), exist_ok=True)
        with open(os.path.join(folder, "@base.json"), "w") as f:
            f.write('{"base": "scrapbook"}\n')
        with open(os.path.join(folder, "heartbeat.json"), "w") as f:
            f.write(heartbeat(slug, collection, cid, panel))
        reply = {"@replies": [{"merge": {"collection": {"config": {"collection": {"slug": collection,
                                                                                   "collectionId": cid}}}}}]}
        with open(os.path.join(folder, "scrapbook", "collection.json"), "w") as f:
            f.write(json.dumps(reply, indent=1) + "\n")


main()
