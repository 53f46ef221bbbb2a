"""Heroes, their skills, equipment with its materials and sets,
gems and mounts."""

from dataset import DataSet

from . import equipment, heroes_gems_mounts


def build(ds: DataSet) -> None:
    equipment.build(ds)
    heroes_gems_mounts.build(ds)
