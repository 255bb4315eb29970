"""Opens the plug-in's editor in Ardour's own window, on a virtual display, and saves with it open.

Ardour is driven with xdotool: its mixer window is laid out from the session's window state, so
the instrument's slot in the track's strip has a known place. The editor is closed and opened
again a few times, loads the first factory preset from its browser, the session is saved while it
is open, and Ardour quits.
"""
import os
import subprocess
import time

SCREEN = "1920x1080x24"
MAIN_WINDOW = (1348, 713)
INSTRUMENT_SLOT = (331, 195)     # in the first strip of the mixer, at that window size
PARKED_EDITOR = (700, 200)       # where the editor goes, so that the slot can be clicked again
REOPENINGS = 5
# In the editor, from its window's corner: the preset browser's button, the factory folder, the
# folder's first preset, and the browser's close button.
PRESET_CLICKS = [(925, 61), (161, 297), (558, 297), (948, 165)]
ENGINE_STATE = """
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="None (Dummy)" driver="Normal Speed" device="Silence" input-device=""
               output-device="" sample-rate="48000" buffer-size="1024" n-periods="0"
               input-latency="0" output-latency="0" lm-input="" lm-output="" active="1"
               use-buffered-io="0" midi-option="1 in, 1 out, Silence" lru="1">
          <MIDIDevices/>
        </State>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>"""


def write_configuration(config_home):
    """No first-run wizard, the Dummy engine started at once, and editors destroyed on closing."""
    folder = os.path.join(config_home, "ardour7")
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, ".a7"), "w").close()
    options = {"hide-dummy-backend": "0", "try-autostart-engine": "1",
               "plugin-gui-behavior": "PluginGUIDestroyAny"}
    lines = "".join(f'    <Option name="{k}" value="{v}"/>\n' for k, v in options.items())
    with open(os.path.join(folder, "config"), "w") as file:
        file.write(f'<?xml version="1.0" encoding="UTF-8"?>\n<Ardour>\n  <Config>\n{lines}  </Config>'
                   f"{ENGINE_STATE}\n</Ardour>\n")


def write_window_state(folder):
    width, height = MAIN_WINDOW
    with open(os.path.join(folder, "instant.xml"), "w") as file:
        file.write(f'<?xml version="1.0" encoding="UTF-8"?>\n<instant>\n  <Main x="0" y="0" '
                   f'w="{width}" h="{height}" current-tab="mixer"/>\n</instant>\n')


class Display:
    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN,
                                        "-nolisten", "tcp"], pass_fds=[write],
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.name = ":" + pipe.readline().strip()

    def xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True,
                                env=dict(os.environ, DISPLAY=self.name))
        return result.stdout.split()

    def visible_window(self, name, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.xdotool("search", "--onlyvisible", "--name", name)
            if found:
                return found[0]
            time.sleep(0.5)
        return None

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def double_click(self, x, y):
        self.xdotool("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, 1)

    def screenshot(self, window, path):
        subprocess.run(["import", "-window", window, path], env=dict(os.environ, DISPLAY=self.name),
                       check=True)

    def close(self):
        self.server.terminate()
        self.server.wait()


def colours_in(path):
    if not os.path.exists(path):
        return 0
    result = subprocess.run(["convert", path, "-format", "%k", "info:"], capture_output=True, text=True)
    return int(result.stdout or 0)


def run(folder, name, environment, screenshot, report):
    write_configuration(environment["XDG_CONFIG_HOME"])
    write_window_state(folder)
    display = Display()
    ardour = subprocess.Popen(["ardour", "--no-splash", folder], env=dict(environment, DISPLAY=display.name),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main = display.visible_window(f"{name} - Ardour", 20)
        if not main:
            display.xdotool("key", "Return")  # the notice that the engine differs from the session's
            main = display.visible_window(f"{name} - Ardour", 40)
        if not report(main is not None, "Ardour shows the session"):
            return
        time.sleep(3)
        editor = None
        for _ in range(3):  # a click while the session still settles may go unheard
            display.double_click(*INSTRUMENT_SLOT)
            editor = display.visible_window("Kuv Sample: Kuv Sample", 10)
            if editor:
                break
        if not report(editor is not None, "Ardour opens the plug-in's editor"):
            return
        time.sleep(2)
        display.screenshot(editor, screenshot)
        size = display.xdotool("getwindowgeometry", editor)[-1]
        colours = colours_in(screenshot)
        report(colours > 100, "the editor draws", f"{size}, {colours} colours, in {screenshot}")

        reopened = 0
        for _ in range(REOPENINGS):
            display.xdotool("windowmove", editor, *PARKED_EDITOR)
            time.sleep(0.5)
            display.double_click(*INSTRUMENT_SLOT)
            time.sleep(1.5)
            display.double_click(*INSTRUMENT_SLOT)
            editor = display.visible_window("Kuv Sample: Kuv Sample", 10)
            if not editor or ardour.poll() is not None:
                break
            reopened += 1
        again = screenshot.replace(".png", "-reopened.png")
        if editor:
            time.sleep(2)
            display.screenshot(editor, again)
        report(reopened == REOPENINGS and colours_in(again) > 100, "the editor closes and opens again",
               f"{reopened} of {REOPENINGS} times, then drawn in {again}")

        if editor:
            display.xdotool("windowmove", editor, *PARKED_EDITOR)
            for x, y in PRESET_CLICKS:
                time.sleep(2)
                display.click(PARKED_EDITOR[0] + x, PARKED_EDITOR[1] + y)
            time.sleep(2)

        session_file = os.path.join(folder, name + ".ardour")
        saved_before = os.path.getmtime(session_file)
        display.xdotool("key", "--window", main, "ctrl+s")
        deadline = time.monotonic() + 20
        while os.path.getmtime(session_file) == saved_before and time.monotonic() < deadline:
            time.sleep(0.5)
        report(os.path.getmtime(session_file) != saved_before, "Ardour saves with the editor open")
        display.xdotool("key", "--window", main, "ctrl+q")
        try:
            ardour.wait(timeout=30)
        except subprocess.TimeoutExpired:
            pass
        report(ardour.returncode == 0, "Ardour quits", f"status {ardour.returncode}")
    finally:
        if ardour.poll() is None:
            ardour.kill()
            ardour.wait()
        display.close()
