"""Tries the bundle in Ardour 7: scan, play, save, reload, play again and compare, headless; then
open the editor in Ardour's window on a virtual display, and save and play once more.

usage: try_ardour.py BUNDLE WORK_FOLDER [KUV_HOST]

Everything Ardour writes stays in WORK_FOLDER: its configuration, its plug-in cache and the
sessions. Each trial prints one line per check; the exit status is 1 when a check failed.
"""
import json
import os
import shutil
import subprocess
import sys
import time

import audio_check
import gui_trial
import midi_file
import session_xml

ARDOUR_LIBRARIES = "/usr/lib/ardour7"
PLUGIN_NAME = "Kuv Sample"
SAMPLE_RATE = 48000
BEATS = 16                     # four bars of 4/4 at the session's 120 BPM
SECONDS = BEATS * 0.5
SAME_LEVEL_DB = 0.1
ONSET_TOLERANCE_FRAMES = 480   # 10 ms
# The parameter targets of a slot, by their number; None for the scenes, which have no parameter.
SLOT_TARGET_KEYS = ["coarse", "env_attack", "env_release", "filter_gain", "filter_hpf", "filter_lpf",
                    "fine", "lfo_delay", "lfo_depth", "lfo_rate", "mute", "octave", "output_level",
                    "output_pan", "output_spread", "sample_end_pm", "sample_loop_pm",
                    "sample_start_pm"] + [None] * 8 + ["solo"]
HERE = os.path.dirname(os.path.abspath(__file__))
failures = []


def report(ok, what, detail=""):
    print(f"  {'ok  ' if ok else 'FAIL'} {what}{': ' + detail if detail else ''}", flush=True)
    if not ok:
        failures.append(what)
    return ok


def ardour_environment(work):
    environment = dict(os.environ)
    environment.update({
        "LD_LIBRARY_PATH": ARDOUR_LIBRARIES, "ARDOUR_DATA_PATH": "/usr/share/ardour7",
        "ARDOUR_CONFIG_PATH": "/etc/ardour7", "ARDOUR_DLL_PATH": ARDOUR_LIBRARIES,
        "XDG_CONFIG_HOME": os.path.join(work, "config"), "XDG_CACHE_HOME": os.path.join(work, "cache"),
        "VST3_PATH": os.path.join(work, "vst3")})
    return environment


def run(command, environment, timeout=300):
    result = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        sys.stdout.write(result.stdout + result.stderr)
        raise SystemExit(f"failed: {' '.join(command)}")
    return result.stdout + result.stderr


def wait_until_a_second_newer(bundle):
    """The scanner's cache keeps its time in whole seconds, and Ardour takes it for out of date
    when a file of the bundle is newer to the fraction: a bundle that was linked just now would
    not be found."""
    newest = max(os.stat(os.path.join(folder, name)).st_mtime
                 for folder, _, names in os.walk(bundle) for name in names)
    time.sleep(max(0.0, int(newest) + 1 - time.time()))


def scan(bundle, work, environment):
    wait_until_a_second_newer(bundle)
    folder = os.path.join(work, "vst3")
    os.makedirs(folder)
    link = os.path.join(folder, os.path.basename(bundle))
    os.symlink(os.path.abspath(bundle), link)
    output = run([os.path.join(ARDOUR_LIBRARIES, "ardour-vst3-scanner"), "-f", "-v", link], environment)
    report(f"Found Plugin: {PLUGIN_NAME}" in output, "the scanner finds the plug-in")


def lua(script, environment, *arguments):
    return run(["ardour7-lua", os.path.join(HERE, script), *map(str, arguments)], environment)


def export(folder, name, path, environment):
    run(["ardour7-export", "-b", "float", "-o", path, folder, name], environment)
    return audio_check.read_wav(path)


def slot_values(document):
    slots = json.loads(document)["kuv_sample"]["slots"]
    return {100000 + 32 * slot + target: float(slots[slot][key])
            for slot in range(len(slots)) for target, key in enumerate(SLOT_TARGET_KEYS) if key}


def compare(first, second, what, onsets_must_match=True):
    (_, a), (_, b) = first, second
    levels = [(audio_check.rms_db(x), audio_check.rms_db(y)) for x, y in zip(a, b)]
    report(all(abs(x - y) <= SAME_LEVEL_DB for x, y in levels), f"{what}: the same level",
           ", ".join(f"{x:.2f} / {y:.2f} dB" for x, y in levels))
    onsets_a, onsets_b = audio_check.onsets(a), audio_check.onsets(b)
    same = audio_check.matched(onsets_a, onsets_b, ONSET_TOLERANCE_FRAMES)
    detail = f"{len(onsets_a)} and {len(onsets_b)}"
    if onsets_must_match:
        report(same, f"{what}: the same onsets", detail)
    else:
        print(f"       onsets {'match' if same else 'differ'}: {detail}")
    difference = max(abs(x - y) for channel_a, channel_b in zip(a, b) for x, y in zip(channel_a, channel_b))
    print(f"       largest difference of a sample: {difference:.3g}")


def trial(name, document, notes, work, environment, reference=None):
    """Makes a session whose instance holds `document`, and plays, saves and reloads it."""
    print(f"== {name}", flush=True)
    folder = os.path.join(work, name)
    lua("make_session.lua", environment, folder, name, PLUGIN_NAME)
    session = session_xml.Session(os.path.join(folder, name + ".ardour"))
    session.set_processor_chunk(session_xml.processor_chunk(document))
    session.set_session_range(SECONDS)
    if notes:
        midi_folder = os.path.join(folder, "interchange", name, "midifiles")
        midi_file.write_midi_file(os.path.join(midi_folder, "notes.mid"), notes, session_xml.TICKS_PER_BEAT)
        session.add_midi_region("notes.mid", BEATS)
    session.save()

    first = export(folder, name, os.path.join(work, name + "-first.wav"), environment)
    report(min(map(audio_check.rms_db, first[1])) > -60, "the plug-in sounds",
           f"{audio_check.rms_db(first[1][0]):.2f} dB")
    if notes:
        expected = sorted({round(start / session_xml.TICKS_PER_BEAT * 0.5 * SAMPLE_RATE)
                           for start, *_ in notes})
        found = audio_check.onsets(first[1])
        report(audio_check.matched(found, expected, ONSET_TOLERANCE_FRAMES), "the notes sound when they should",
               f"{len(found)} onsets for {len(expected)} note starts")
    if reference:
        # The test host plays other block sizes, and steps with a chance of sounding may differ.
        compare(reference, first, "the test host and Ardour", onsets_must_match=False)

    lua("resave_session.lua", environment, folder, name, 2)
    saved = session_xml.Session(session.path)
    report(session_xml.document_of_chunk(saved.processor_chunk()) == document,
           "the saved state holds the document byte for byte")
    values, kept = slot_values(document), saved.parameter_values()
    wrong = sorted(i for i, value in values.items() if kept.get(i) != value)
    report(not wrong, "the saved parameters are the document's", f"{len(wrong)} differ" if wrong else "")
    second = export(folder, name, os.path.join(work, name + "-second.wav"), environment)
    compare(first, second, "before and after saving")
    return first


def editor_trial(name, bundle, preset_path, work, environment, kuv_host):
    """Opens the editor of the session `trial` made, loads `preset_path` in its browser, saves with
    it open, and plays the session again: it must sound as the test host plays that preset."""
    print(f"== {name}, in Ardour's window", flush=True)
    missing = [tool for tool in ("ardour", "Xvfb", "xdotool", "import") if not shutil.which(tool)]
    if missing:
        print(f"  skipped: no {', '.join(missing)}")
        return
    folder = os.path.join(work, name)
    gui_trial.run(folder, name, environment, os.path.join(work, "editor.png"), report)
    saved = session_xml.Session(os.path.join(folder, name + ".ardour"))
    document = session_xml.document_of_chunk(saved.processor_chunk())
    preset_name = json.loads(document)["kuv_sample"]["preset_name"]
    report(preset_name == os.path.splitext(os.path.basename(preset_path))[0],
           "the saved state holds the preset loaded in the editor", preset_name)
    third = export(folder, name, os.path.join(work, name + "-third.wav"), environment)
    if kuv_host:
        path = os.path.join(work, "test-host-editor-preset.wav")
        run([kuv_host, "render", bundle, preset_path, path, str(BEATS // 4), "120"], environment)
        compare(audio_check.read_wav(path), third, "the test host and Ardour after the editor's preset",
                onsets_must_match=False)


def host_edit_trial(name, first, work, environment):
    """Turns slot 1's level down with the host's own control, the editor closed, and saves."""
    print(f"== {name}, after a host edit", flush=True)
    folder = os.path.join(work, name)
    level_index, quiet_level = 12, 20  # the 13th parameter is "Slot 1 LEVEL"
    lua("set_parameter.lua", environment, folder, name, PLUGIN_NAME, level_index, quiet_level)
    kept = session_xml.Session(os.path.join(folder, name + ".ardour")).parameter_values()
    print(f"       the host keeps slot 1's level as {kept.get(100012)}")
    edited = export(folder, name, os.path.join(work, name + "-edited.wav"), environment)
    # The first beat plays slot 1 alone.
    beat = SAMPLE_RATE // 2
    before, after = (audio_check.rms_db(audio[1][0][:beat]) for audio in (first, edited))
    # Ardour restores no parameter values of its own over a state: the state must hold the change.
    report(after < before - 3, "a level set by the host survives saving and reloading",
           f"slot 1 at {before:.2f} dB before, {after:.2f} dB after")


def main(bundle, work, kuv_host=None):
    work = os.path.abspath(work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    environment = ardour_environment(work)
    scan(bundle, work, environment)

    preset_path = os.path.join(bundle, "Contents", "Resources", "Presets", "Night Drive.json")
    with open(preset_path, "rb") as file:
        preset = file.read()
    reference = None
    if kuv_host:
        path = os.path.join(work, "test-host.wav")
        bars = BEATS // 4
        run([kuv_host, "render", bundle, preset_path, path, str(bars), "120"], environment)
        reference = audio_check.read_wav(path)
    trial("sequencer", preset, [], work, environment, reference)
    # The browser's factory folder lists its presets by name.
    factory = os.path.dirname(preset_path)
    first_preset = os.path.join(factory, sorted(n for n in os.listdir(factory) if n.endswith(".json"))[0])
    editor_trial("sequencer", bundle, first_preset, work, environment, kuv_host)

    # The sequencer stays off, and each slot answers its own MIDI channel: the kick the first, the
    # snare the second. Each sound ends before the next begins, so that every note is an onset.
    notes_only = dict(json.loads(preset), use_sequencer=False)
    beat = session_xml.TICKS_PER_BEAT
    drums = [(b * beat, beat // 2, b % 2, 60 + b % 2, 100) for b in range(BEATS)]
    first = trial("notes", json.dumps(notes_only, indent=4).encode(), drums, work, environment)
    host_edit_trial("notes", first, work, environment)

    print("== " + ("all checks passed" if not failures else f"{len(failures)} checks failed"))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))
