import { cn } from "../../shell/cn";
import { Badge } from "../../shell/ui/badge";
import { TABLE_TEXT } from "../../shell/ui/table-classes";
import { TableScroll } from "../../shell/ui/table-scroll";
import { formatInteger } from "../../shell/format";
import type { ShopGroup } from "./display";
import { foundryLookups } from "./foundry-data";
import { formatDuration } from "../format";

/** What to buy at one shop: its bank access, the world visits it takes, and one line per item. */
export function ShopBox({ group }: { group: ShopGroup }) {
  const { shopById, itemById } = foundryLookups();
  const shop = shopById.get(group.shopId);
  const visits = Math.max(...group.lines.map((line) => line.visits));
  return (
    <div className="overflow-hidden rounded-lg border" data-testid={`shop-${group.shopId}`}>
      <div className="flex flex-col gap-0.5 bg-muted/50 px-3 py-2">
        <div className="flex flex-wrap items-center gap-2">
          <span className="font-medium" data-testid="shop-name">
            {shop?.name ?? group.shopId}
          </span>
          {shop && <span className="text-xs text-muted-foreground">{shop.location}</span>}
          {shop?.bankAccess.tier === "C" && <Badge variant="destructive">tier C, no nearby bank</Badge>}
          <span className="ml-auto text-sm tabular-nums" data-testid="shop-visits">
            {formatInteger(visits)} visits
          </span>
        </div>
        {shop && (
          <span className="text-xs text-muted-foreground">
            Bank: {shop.bankAccess.nearestBank} · {shop.bankAccess.teleportNote}
          </span>
        )}
      </div>
      <TableScroll label={`What to buy at ${shop?.name ?? group.shopId}`}>
        <table className={cn("w-full tabular-nums", TABLE_TEXT)}>
          <thead>
            <tr className="border-b text-xs text-muted-foreground">
              <th className="px-1.5 py-1.5 text-left first:pl-3 last:pr-3 font-medium">Item</th>
              <th className="px-1.5 py-1.5 text-right whitespace-nowrap first:pl-3 last:pr-3 font-medium">Buy</th>
              <th className="px-1.5 py-1.5 text-right whitespace-nowrap first:pl-3 last:pr-3 font-medium">Worlds</th>
              <th className="px-1.5 py-1.5 text-right whitespace-nowrap first:pl-3 last:pr-3 font-medium">gp</th>
              <th className="hidden px-1.5 py-1.5 text-right font-medium whitespace-nowrap first:pl-3 last:pr-3 sm:table-cell">
                Restock
              </th>
            </tr>
          </thead>
          <tbody>
            {group.lines.map((line) => (
              <tr key={line.itemId} className="border-b last:border-b-0">
                <td className="px-1.5 py-1.5 first:pl-3 last:pr-3">{itemById.get(line.itemId)?.name ?? line.itemId}</td>
                <td className="px-1.5 py-1.5 text-right whitespace-nowrap first:pl-3 last:pr-3 font-bold">
                  {formatInteger(line.count)}
                </td>
                <td className="px-1.5 py-1.5 text-right whitespace-nowrap first:pl-3 last:pr-3 text-muted-foreground">
                  {formatInteger(line.visits)}
                </td>
                <td className="px-1.5 py-1.5 text-right whitespace-nowrap first:pl-3 last:pr-3">
                  {formatInteger(line.gp)}
                </td>
                <td className="hidden px-1.5 py-1.5 text-right whitespace-nowrap first:pl-3 last:pr-3 text-muted-foreground sm:table-cell">
                  {formatDuration(line.restockSeconds)}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </TableScroll>
    </div>
  );
}
