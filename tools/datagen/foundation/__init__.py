"""Settings, goods catalogue and the general text tables."""

from dataset import DataSet
from formats import write_settings

from . import errors, goods, ui, update


def build(ds: DataSet) -> None:
    ds.settings_file = write_settings(
        "this file is the configuration file of the client",
        [("ServerIndex", 4), ("DEBUG_FPS", False), ("ZEM_CHANNEL", "Google_AppStore")],
    )
    goods.build(ds)
    errors.build(ds)
    update.build(ds)
    ui.build(ds)
