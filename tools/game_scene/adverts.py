"""The house advert overlay, drawn over everything."""
from .common import *  # noqa: F401,F403


def overlay_objects():
    return []
