<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>ad_floor</title>
<style>html,body{margin:0;background:transparent;font-family:sans-serif}
a{display:block;margin:8px;padding:12px;border-radius:12px;background:#2b7bd8;color:#fff;text-decoration:none;text-align:center}</style>
</head><body>
<a href="http://{{host}}/apps/sky-garden/">Sky Garden: grow a garden on the clouds</a>
</body></html>
