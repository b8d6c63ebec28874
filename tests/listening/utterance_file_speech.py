# Orca's speech output for the listening test: each utterance becomes one line of a file.
"""A speech server for Orca that speaks nothing aloud and starts no speech daemon: every
utterance, spelt character and key echo is appended as one JSON line to the file named by
EMK_UTTERANCE_FILE, flushed at once, so that a test can read what a pupil would hear."""

import json
import os
import time

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "utterance file"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._server()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._server()

    # Orca 48 and later name these in snake case.
    get_speech_server = getSpeechServer

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._active:
            SpeechServer._active.shutdown()

    @staticmethod
    def _server():
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    def __init__(self):
        super().__init__()
        self._file = open(os.environ["EMK_UTTERANCE_FILE"], "a", encoding="utf-8")

    def _write(self, kind, text):
        if self._file.closed or text is None:
            return
        record = {"time": time.monotonic(), "kind": kind, "text": str(text)}
        self._file.write(json.dumps(record, ensure_ascii=False) + "\n")
        self._file.flush()

    def getInfo(self):
        return [self.getFactoryName(), "utterance-file"]

    get_info = getInfo

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        self._write("speak", text)

    def speakCharacter(self, character, acss=None):
        self._write("character", character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", event.getKeyName() if hasattr(event, "getKeyName") else event)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write("speak", context.utterance)

    speak_character = speakCharacter
    speak_key_event = speakKeyEvent
    say_all = sayAll

    def shutdown(self):
        if not self._file.closed:
            self._file.close()

    # Rate, pitch, volume, punctuation, voices and the rest change nothing that is written.
    def __getattr__(self, name):
        return lambda *args, **kwargs: None
