#!/usr/bin/python3
# What a blind student hears: starts speech-dispatcher (the espeak-ng voice
# on a null sound device, every word it is sent written to its protocol
# log), a window manager, Orca and then Corvanel; presses keys as the
# student would (xdotool) and checks what Orca said after each, read from
# the protocol log (Orca's own debug file is written in blocks and lags).
#   orca_check.py PROGRAM WORK_FOLDER [--show]
# Run it inside a D-Bus session on an X display (orca_check.sh does both).
import os
import re
import signal
import subprocess
import sys
import time

WAIT = 20.0  # seconds for an expected utterance to come
QUIET = 1.5  # seconds of listening where nothing may be said
DATE = re.compile(r"\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{1,2}\b")

SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "{work}/speechd.sock"
Timeout 0
LogLevel 3
LogDir "{work}/log"
CustomLogFile "protocol" "{work}/protocol.log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
"""


class Transcript:
    """What Orca sent to be spoken, in order, from speech-dispatcher's log."""

    # A long text runs over several lines of the log.
    SPOKEN = re.compile(r"DATA:\|<speak>(.*?)</speak>", re.DOTALL)

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def all(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return [" ".join(re.sub(r"<[^>]+>", "", m).split()) for m in self.SPOKEN.findall(text)]

    def new(self):
        """The utterances since the last call."""
        lines = self.all()
        fresh, self.seen = lines[self.seen:], len(lines)
        return fresh


class Check:
    def __init__(self, program, work, show):
        self.program = program
        self.work = work
        self.show = show
        self.processes = []
        self.transcript = Transcript(os.path.join(work, "protocol.log"))
        self.heard = []  # everything, step by step, for the report

    def start(self, args, env=None, name=None):
        log = open(os.path.join(self.work, "log", (name or os.path.basename(args[0])) + ".out"), "w")
        process = subprocess.Popen(args, env=env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        # Orca acts on a signal only at its next event.
        end = time.time() + 5
        for process in reversed(self.processes):
            try:
                process.wait(timeout=max(0.1, end - time.time()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def fail(self, message):
        print("FAIL: " + message)
        self.report()
        sys.exit(1)

    def report(self):
        print("What Orca said:")
        for step, lines in self.heard:
            print("  [%s]" % step)
            for line in lines:
                print("      " + line)

    def step(self, name, keys, expect=(), within=WAIT, quiet=None):
        """Presses the keys one after another, then listens until every
        expected pattern was heard (or for `quiet` seconds); returns what
        was said."""
        self.transcript.new()
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.3)
        said = []
        end = time.time() + (quiet if quiet is not None else within)
        pending = [re.compile(p) for p in expect]
        while time.time() < end:
            said += self.transcript.new()
            pending = [p for p in pending if not any(p.search(line) for line in said)]
            if not pending and quiet is None:
                # A little longer, for what follows at once.
                time.sleep(0.5)
                said += self.transcript.new()
                break
            time.sleep(0.1)
        self.heard.append((name, said))
        if pending:
            self.fail("%s: never heard %s" % (name, ", ".join(p.pattern for p in pending)))
        return said

    def run(self):
        os.makedirs(os.path.join(self.work, "log"), exist_ok=True)
        conf = os.path.join(self.work, "speechd")
        os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
        with open(os.path.join(conf, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF.format(work=self.work))
        with open("/etc/speech-dispatcher/modules/espeak-ng.conf") as source:
            with open(os.path.join(conf, "modules", "espeak-ng.conf"), "w") as out:
                out.write(source.read())
        self.start(["speech-dispatcher", "-C", conf, "-s", "-t", "0"])
        socket = os.path.join(self.work, "speechd.sock")
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket")
        env = dict(os.environ, SPEECHD_ADDRESS="unix_socket:" + socket)
        self.start(["openbox", "--sm-disable"], env=env)
        self.start(["orca", "--replace", "-u", os.path.join(self.work, "orca")], env=env)
        self.step("Orca starts", [], ["Screen reader on"])
        # Started after Orca, as the README says: Orca has switched the
        # desktop's accessibility on, and Qt's bridge follows it.
        self.start([self.program], env=env, name="corvanel")
        self.step("Corvanel opens", [], [r"Corvanel frame", r"Overview page tab list"])
        self.script()

    def script(self):
        # 1. To the Earth's Orbit page and Tab to its diagram: its sentence,
        #    with full stops and no pane named on the way.
        said = self.step("Right, Tab: the diagram", ["Right", "Tab"],
                         [r"Earth's Orbit diagram image",
                          r"^Earth's Orbit seen from above the orbit, Jan 1\. The Earth is"])
        for line in said:
            if "layered pane" in line:
                self.fail("a layered pane named on entering the page")
            if "Earth's Orbit seen" in line and re.search("[:;]", line):
                self.fail("a colon or semicolon in the sentence: " + line)

        # 2. On to "Next day" through the Day bar, whose arrows say dates,
        #    and Space on "Next day": the new date.
        self.step("Tab, Tab, Tab: the Day bar", ["Tab", "Tab", "Tab"],
                  [r"^Day Jan 1 spin button"])
        self.step("Right: the next date", ["Right"], [r"^Jan 2$"])
        self.step("Tab: Next day", ["Tab"], [r"Next day push button"])
        self.step("Space on Next day", ["space"], [r"^Jan 3\.?$"])
        self.step("Space on Next day", ["space"], [r"^Jan 4\.?$"])

        # 3. The Latitude bar's arrows: the latitude as its label shows it.
        self.step("Tab, Tab: the Latitude bar", ["Tab", "Tab"],
                  [r"^Latitude 45\.0°N spin button"])
        self.step("Right: half a degree north", ["Right"], [r"^45\.5°N$"])
        self.step("Left: back", ["Left"], [r"^45\.0°N$"])

        # 4. Back to the diagram; Space plays (nothing is said while the
        #    days run), Space again stops it: the sentence with the date
        #    where it stopped, once.
        self.step("Shift+Tab to the diagram", ["shift+Tab"] * 6,
                  [r"Earth's Orbit diagram image"])
        playing = self.step("Space: Play", ["space"], quiet=QUIET)
        for line in playing:
            if line not in ("space", ""):
                self.fail("heard %r while the days played" % line)
        stopped = self.step("Space: stop", ["space"],
                            [r"^Earth's Orbit seen from above the orbit, [A-Z][a-z]{2} \d+\. "])
        dates = [d for line in stopped for d in DATE.findall(line)]
        sentence = [line for line in stopped if line.startswith("Earth's Orbit seen")]
        if len(sentence) != 1 or len(DATE.findall(sentence[0])) != 1 or len(dates) != 1:
            self.fail("the stop told the date more than once: %r" % stopped)
        stop_date = DATE.search(sentence[0]).group(0)
        if stop_date in ("Jan 4", "Jan 5"):
            self.fail("the days did not play: stopped on " + stop_date)
        # Where Am I reads the sentence as it stands now.
        self.step("Where Am I", ["KP_Enter"],
                  [r"Earth's Orbit seen from above the orbit, " + stop_date + r"\. "])

        # 5. Big Ideas from the logo (the last control of the page, before
        #    the tab row): its text is read; Escape goes back to the logo.
        self.step("Shift+Tab, Shift+Tab: the logo", ["shift+Tab", "shift+Tab"],
                  [r"Big Ideas push button"])
        self.step("Space: Big Ideas", ["space"],
                  [r"^Big Ideas text", r"^Big Ideas Half the globe is illuminated by the Sun"])
        self.step("Escape: back to the logo", ["Escape"], [r"Big Ideas push button"])

        # 6. Zoom In past what the screen holds (1280 x 900 here, 110% the
        #    most): the zoom stays, and why is heard wherever the focus is.
        self.step("Ctrl++: 110%", ["ctrl+plus"], quiet=QUIET)
        self.step("Ctrl++ again: it would not fit", ["ctrl+plus"],
                  [r"^Zoom 125% does not fit this screen\. Zoom 110%\.$"])


def wait_until(condition, what, timeout=WAIT):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return
        time.sleep(0.05)
    print("FAIL: timed out waiting for " + what)
    sys.exit(1)


def main():
    program, work = sys.argv[1], sys.argv[2]
    check = Check(program, work, "--show" in sys.argv)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        check.run()
        if check.show:
            check.report()
    finally:
        check.stop()
    print("OK")


if __name__ == "__main__":
    main()
