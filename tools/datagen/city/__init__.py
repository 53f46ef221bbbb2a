"""Buildings, their levels, prerequisites and functions, market
limits, power values and technologies."""

from dataset import DataSet

from . import buildings, research


def build(ds: DataSet) -> None:
    buildings.build(ds)
    research.build(ds)  # power rows read the building levels
