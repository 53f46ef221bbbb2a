"""Troops, defences, military limits, stratagems, force
warnings, the world map and the monsters."""

from dataset import DataSet

from . import troops, world


def build(ds: DataSet) -> None:
    troops.build(ds)
    world.build(ds)
