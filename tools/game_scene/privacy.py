"""The privacy consent dialog."""
from .common import *  # noqa: F401,F403


def overlay_objects():
    return []
