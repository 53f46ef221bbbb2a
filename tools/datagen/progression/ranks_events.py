"""TODO"""

from dataset import DataSet


def build(ds: DataSet) -> None:
    pass
