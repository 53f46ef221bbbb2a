"""The alliance (flags, shop, prosperity targets, technologies), the
new-player guide, the help entries, the advisor tips and the animated faces,
with their texts."""

from checks import validate
from dataset import DataSet

from . import faces, guide, help_entries, toast_tips, union_flags, union_shop, union_target, union_technic


def build(ds: DataSet) -> None:
    validate("cfg_union_flag", union_flags.check, ds.add_table(union_flags.flag_table()))
    union_technic.build(ds)
    union_shop.build(ds)
    union_target.build(ds)
    guide.build(ds)
    help_entries.build(ds)
    toast_tips.build(ds)
    validate("cfg_spine_face", faces.check, ds, ds.add_table(faces.face_table()))
